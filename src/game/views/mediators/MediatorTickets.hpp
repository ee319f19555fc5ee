#pragma once

#include "views/components/ViewTickets.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the tickets pop-up's buttons into the refill and ask-friends requests, keeps it in step
// with the player record, and once the player closed it asks for the ad-for-tickets pop-up just
// after the closing slide.
class MediatorTickets : public PopupMediator {
public:
    static constexpr double PUB_DELAY = 0.32;

    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewTickets> viewTickets() const { return viewAs<ViewTickets>(); }
};

} // namespace bramble
