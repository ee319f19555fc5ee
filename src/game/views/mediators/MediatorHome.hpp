#pragma once

#include "views/components/ViewHome.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

class EventFooter;

// Turns the home screen's signals and the footer's buttons into requests, hands it the animal
// notices, and hides it when another full screen of the stable or the races comes.
class MediatorHome : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewHome> viewHome() const { return viewAs<ViewHome>(); }

private:
    void onFooterClick(EventFooter& event);
    // A screen of the stable, on "screen" with "RightToLeft".
    void requestScreen(const std::string& type, const std::string& className);
};

} // namespace bramble
