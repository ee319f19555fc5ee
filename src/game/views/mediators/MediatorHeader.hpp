#pragma once

#include "views/components/ViewHeader.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the header's buttons into their requests, passes the player, inbox and video notices to
// the bar, and sets the bar for each screen that the bus shows or hides.
class MediatorHeader : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;
    void onViewHide(EventUI& event) override;

    std::shared_ptr<ViewHeader> viewHeader() const { return viewAs<ViewHeader>(); }

private:
    void back(const std::any& data);
    void requestPopup(const char* type, const char* className);
    void checkInbox();
};

} // namespace bramble
