/*
 * Turns touches on a display object into press feedback and click events. enable() attaches one
 * touch listener and disable() drops it; in between, onTouch() shrinks the content on a press,
 * restores it on a release and hands over to the virtual onClick(), which a subclass may replace.
 * Focus callbacks and event listeners may destroy the button midway, so code that carries on after
 * them checks the lifetime first.
 */
#include "views/components/uis/UIButton.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/sound/playSound.hpp"
#include "vantel/events/EventBasic.hpp"
#include "platform/display/TouchEvent.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

UIButton::UIButton(std::shared_ptr<display::DisplayObject> content, std::string layoutName, std::any data,
                   bool autoEnable, std::string sound, bool debug)
    : BasicUI(std::move(content), std::move(layoutName), std::move(data)), _sound(std::move(sound)),
      _debug(debug)
{
    if (autoEnable)
        enable();
}

void UIButton::enable()
{
    if (_listening || !content())
        return;
    _listening = true;
    content()->setTouchable(true);
    _touchListening =
        content()->listen(display::TouchEvent::TOUCH, [this](platform::Event& event) { onTouch(event); });
}

void UIButton::disable()
{
    if (!_listening || !content())
        return;
    _listening = false;
    content()->setTouchable(false);
    _touchListening.reset();
}

void UIButton::onTouch(platform::Event& event)
{
    auto* touchEvent = dynamic_cast<display::TouchEvent*>(&event);
    if (!touchEvent || !content())
        return;
    const display::DisplayObject* target = content().get();
    if (touchEvent->getTouch(target, display::TouchPhase::Began)) {
        playSound(_active ? _sound : std::string(SoundsList::UNAVAILABLE));
        // Scaled from the default rather than the current size, so repeated presses do not
        // compound: a default of 2 gives 1.9 at the ratio 0.95.
        setScaleX(defaultScale().x * _scaleRatioOnPress);
        setScaleY(defaultScale().y * _scaleRatioOnPress);
    }
    if (touchEvent->getTouch(target, display::TouchPhase::Ended)) {
        // The scale is restored before onClick(), whose listeners may free the button; nothing
        // here touches it afterwards.
        setScaleX(defaultScale().x);
        setScaleY(defaultScale().y);
        onClick();
    }
}

void UIButton::onClick()
{
    if (_debug)
        Log::i("Info : click / data ↓", this);
    if (!_active) {
        raise(INACTIVE_CLICKED, data());
        return;
    }
    // Taken before the callback, since this may be freed by the time it returns; alive() is tested
    // first because destroyed() reads the button itself.
    const platform::Lifetime::Ref alive = lifetime();
    if (FocusCallback callback = _focus.take())
        callback();
    // The callback may have torn the screen down, and the button with it.
    if (alive.alive() && !destroyed())
        raise(CLICKED, data());
}

void UIButton::raise(const std::string& type, const std::any& data)
{
    vantel::EventBasic event(type, this, data);
    dispatch(event);
}

void UIButton::showListening(bool shown)
{
    const platform::Lifetime::Ref alive = lifetime();
    if (shown)
        BasicUI::show();
    else
        BasicUI::hide();
    if (!alive.alive() || destroyed())
        return;
    if (shown)
        enable();
    else
        disable();
}

void UIButton::beforeFocus(FocusCallback callback)
{
    _focus.remember(*this, std::move(callback));
}

void UIButton::afterFocus()
{
    _focus.restore(*this);
}

void UIButton::destroy()
{
    if (destroyed())
        return;
    // disable() needs the content to undo its touch state, so it runs ahead of the base teardown.
    disable();
    _focus.forget();
    BasicUI::destroy();
}

} // namespace bramble
