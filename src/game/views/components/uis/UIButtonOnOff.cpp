/*
 * Shows one of two layout images and a translated, coloured caption to match a boolean state.
 * setState() stores the value and repaints; onClick() replaces the base click and reports the
 * state through raise(). show() and hide() go through showListening(), so that listening follows
 * visibility.
 */
#include "views/components/uis/UIButtonOnOff.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

UIButtonOnOff::UIButtonOnOff(std::any data, bool autoState)
    : UIButton(std::make_shared<display::Sprite>(), LAYOUT, std::move(data)), _autoState(autoState)
{
    setState(OFF);
}

void UIButtonOnOff::setState(bool state)
{
    // Stored before the parts are looked up, so a layout lacking some still keeps the state and
    // updates the parts it has.
    _state = state;
    auto on = resolveUI("sButton.iOn");
    auto off = resolveUI("sButton.iOff");
    auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sButton.text"));
    if (!on || !off || !text)
        Log::w("Warning : UIButtonOnOff -> the layout \"" + std::string(LAYOUT) + "\" lacks a part", this);
    if (on)
        on->setVisible(state);
    if (off)
        off->setVisible(!state);
    if (text) {
        text->setText(platform::text::Translations::translate(state ? TextKeys::SETTINGS_POPUP_BUTTON_ON
                                                                    : TextKeys::SETTINGS_POPUP_BUTTON_OFF));
        text->setColor(state ? COLOR_ON : COLOR_OFF);
    }
}

void UIButtonOnOff::show()
{
    showListening(true);
}

void UIButtonOnOff::hide()
{
    showListening(false);
}

void UIButtonOnOff::onClick()
{
    if (_autoState)
        setState(!_state);
    // The event carries a bool, not the constructor's data: from OFF, autoState sends true, while
    // without it false goes out and the state stays.
    raise(CLICKED, _state);
}

} // namespace bramble
