#pragma once

#include "views/components/ViewSponsorsheep.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the sponsors screen's unlock request into the unlock pop-up, hands it the unlock
// notices and live refreshes, and hides it when home comes.
class MediatorSponsorsheep : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;
    void onViewUpdate(EventUI& event) override;

    std::shared_ptr<ViewSponsorsheep> viewSponsorsheep() const { return viewAs<ViewSponsorsheep>(); }
};

} // namespace bramble
