#pragma once

#include "views/components/ViewAskTickets.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Hands the asks of the ask-for-tickets pop-up to the inbox, which sends them.
class MediatorAskTickets : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewAskTickets> viewAskTickets() const { return viewAs<ViewAskTickets>(); }
};

} // namespace bramble
