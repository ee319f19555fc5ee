/*
 * Grows a speech bubble in and out and fills its translated speech and hint. The scale tween runs
 * on the inner bubble while visibility is set on the whole component, so a hide takes effect only
 * once the shrink has finished. The _shown flag makes repeated calls do nothing and tells a
 * finishing shrink whether it is still wanted.
 */
#include "views/components/ftu/UIBubbleFTU.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/ftu/VOActionFTU.hpp"
#include "utils/tween/removeTweensVantel.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/TextAlign.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

UIBubbleFTU::UIBubbleFTU(std::shared_ptr<display::DisplayObject> content) : BasicUI(std::move(content), LAYOUT)
{
    setTouchable(false);
    _bubble = resolveUI(BUBBLE);
    _text = std::dynamic_pointer_cast<display::TextField>(resolveUI(TEXT));
    _textNext = std::dynamic_pointer_cast<display::TextField>(resolveUI(TEXT_NEXT));
    if (!_bubble || !_text || !_textNext)
        Log::w("Warning : UIBubbleFTU -> the layout lacks \"sBubble\", its \"text\" or its \"txtNext\"", this);
    if (_bubble) {
        _bubble->setScaleX(0);
        _bubble->setScaleY(0);
    }
    setVisible(false);
}

void UIBubbleFTU::updateAction(const std::shared_ptr<VOActionFTU>& action)
{
    if (_text) {
        // A null action empties the speech; the hint below is set either way.
        _text->setText(action ? Translations::translate(action->dialogId()) : std::string());
        _text->setVAlign(display::VAlign::Center);
    }
    if (_textNext) {
        _textNext->setText(Translations::translate(KEY_NEXT));
        _textNext->setAutoSize(display::TextFieldAutoSize::Vertical);
    }
}

void UIBubbleFTU::show()
{
    if (destroyed() || _shown)
        return;
    _shown = true;
    setVisible(true);
    display::TweenOptions options;
    // At scale zero nothing is seen during the delay: growth starts at 1.5 s and ends at 1.75 s.
    options.delay = SHOW_DELAY;
    tweenVantel(_bubble, SCALE_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, std::move(options));
}

void UIBubbleFTU::hide()
{
    if (destroyed() || !_shown)
        return;
    _shown = false;
    display::TweenOptions options;
    options.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
        // A show during the shrink sets _shown again, and this late call must not undo it. The
        // lifetime is tested first because the other tests read this object.
        if (alive.alive() && !destroyed() && !_shown)
            setVisible(false);
    };
    tweenVantel(_bubble, SCALE_SECONDS, {{"scaleX", 0}, {"scaleY", 0}}, std::move(options));
}

void UIBubbleFTU::onPreDestroy()
{
    // The tweens target the bubble, so they are removed while the pointer still names it.
    removeTweensVantel(_bubble.get());
    _bubble.reset();
    _text.reset();
    _textNext.reset();
}

} // namespace bramble
