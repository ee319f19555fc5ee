#pragma once

#include "views/components/ViewFooter.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Puts the footer's buttons on the bus, sends the race button to the map or, after a result,
// home, and has the footer follow every screen shown or hidden.
class MediatorFooter : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;
    void onViewHide(EventUI& event) override;

    // The last of the main screens shown; empty before the first.
    const std::string& lastScreen() const { return _lastScreen; }

    std::shared_ptr<ViewFooter> viewFooter() const { return viewAs<ViewFooter>(); }

private:
    void requestScreen(const char* type, const char* className);

    std::string _lastScreen;
};

} // namespace bramble
