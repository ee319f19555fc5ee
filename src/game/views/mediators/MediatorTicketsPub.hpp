#pragma once

#include "views/components/ViewTicketsPub.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <string>

namespace bramble {

// The watch button asks for a ticket video; the pop-up stays open meanwhile.
class MediatorTicketsPub : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;
};

} // namespace bramble
