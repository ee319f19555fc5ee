#pragma once

#include "views/components/uis/UIButton.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

// The on/off toggle over the layout "btnOnOff". Its click always raises "UIButton.CLICKED" with
// the state, active or not, and runs no focus callback; with autoState the click flips it first.
class UIButtonOnOff : public UIButton {
public:
    static constexpr const char* LAYOUT = "btnOnOff";
    static constexpr bool ON = true;
    static constexpr bool OFF = false;
    static constexpr std::uint32_t COLOR_ON = 0xFFDF99;
    static constexpr std::uint32_t COLOR_OFF = 0x770000;

    explicit UIButtonOnOff(std::any data = std::string(), bool autoState = false);

    bool state() const { return _state; }
    void setState(bool state);
    bool autoState() const { return _autoState; }
    void setAutoState(bool autoState) { _autoState = autoState; }

    void show() override;
    void hide() override;

protected:
    void onClick() override;

private:
    bool _state = OFF;
    bool _autoState;
};

} // namespace bramble
