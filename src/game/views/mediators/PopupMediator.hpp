#pragma once

#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <string>

namespace bramble {

// Base of the pop-ups' mediators: when the pop-up's closing slide has ended, asks the screen
// stack to remove it.
class PopupMediator : public ViewMediator {
public:
    // What a pop-up signals once closed, with its own class as the value.
    static constexpr const char* CLICK_CLOSE = "PopupView.CLICK_CLOSE";

    void onSignal(const std::string& type, const std::any& data = {}) override;
};

} // namespace bramble
