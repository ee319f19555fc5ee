#pragma once

#include "views/components/ViewInbox.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Hands the inbox pop-up's accepted requests to the inbox, and each new list of the inbox to the
// pop-up while it is open.
class MediatorInbox : public PopupMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewInbox> viewInbox() const { return viewAs<ViewInbox>(); }
};

} // namespace bramble
