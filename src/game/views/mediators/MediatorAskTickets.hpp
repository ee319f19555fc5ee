#pragma once

#include "views/components/ViewAskTickets.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Hands the asks of the ask-for-tickets pop-up to the inbox, which sends them, once the pop-up's
// closing slide is over: the sending may show the connect pop-up, and a pop-up shown over one
// still closing would cut its slide short and bring it back later.
class MediatorAskTickets : public PopupMediator {
public:
    static constexpr double SEND_DELAY = 0.32;

    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewAskTickets> viewAskTickets() const { return viewAs<ViewAskTickets>(); }
};

} // namespace bramble
