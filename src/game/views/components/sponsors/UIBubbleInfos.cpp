/*
 * Looks up the bubble's text once, then switches visibility and alpha together, with _shown
 * remembering the last state so that repeated calls start no new tween.
 */
#include "views/components/sponsors/UIBubbleInfos.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "platform/display/TextField.hpp"

namespace bramble {

UIBubbleInfos::UIBubbleInfos(std::shared_ptr<platform::display::DisplayObject> container)
    : BasicUI(std::move(container))
{
    _txtInfos = std::dynamic_pointer_cast<platform::display::TextField>(resolveUI(TEXT));
    if (!_txtInfos)
        Log::w(std::string("Warning : UIBubbleInfos -> the bubble has no text ") + TEXT, this);
    else
        _txtInfos->setTouchable(false);
}

void UIBubbleInfos::setText(const std::string& text)
{
    if (_txtInfos)
        _txtInfos->setText(text);
}

void UIBubbleInfos::show()
{
    // An empty _shown equals neither true nor false, so the first show() or hide() goes through
    // whichever it is.
    if (destroyed() || _shown == true)
        return;
    _shown = true;
    setVisible(true);
    tweenVantel(content(), FADE_SECONDS, {{"alpha", 1.0}});
}

void UIBubbleInfos::hide()
{
    if (destroyed() || _shown == false)
        return;
    _shown = false;
    setVisible(false);
    tweenVantel(content(), FADE_SECONDS, {{"alpha", 0.0}});
}

} // namespace bramble
