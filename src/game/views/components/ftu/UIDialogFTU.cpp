/*
 * Shows and hides a character and its bubble together, each in its own holder sprite, and turns a
 * tap on the stage into a CLICK_NEXT event carrying the current action. show starts both children
 * and then listens to the stage; hide stops listening at once but leaves the dialog visible while
 * the children animate out. The _shown flag is checked again by the delayed hide and by the touch
 * handler, since both run later.
 */
#include "views/components/ftu/UIDialogFTU.hpp"

#include "models/vos/ftu/VOActionFTU.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/ftu/UIBubbleFTU.hpp"
#include "views/components/ftu/UIPersoFTU.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchProcessor.hpp"

#include <algorithm>

#include <utility>

namespace bramble {

namespace display = platform::display;

UIDialogFTU::UIDialogFTU(std::shared_ptr<display::Sprite> content) : BasicUI(std::move(content))
{
    auto persoHolder = std::make_shared<display::Sprite>();
    addChild(persoHolder);
    _perso = std::make_unique<UIPersoFTU>(persoHolder);
    auto bubbleHolder = std::make_shared<display::Sprite>();
    addChild(bubbleHolder);
    _bubble = std::make_unique<UIBubbleFTU>(bubbleHolder);
    setVisible(false);
}

UIDialogFTU::~UIDialogFTU() = default;

void UIDialogFTU::updateAction(std::shared_ptr<VOActionFTU> action)
{
    _action = std::move(action);
    if (_bubble)
        _bubble->updateAction(_action);
    if (_perso)
        _perso->updateAction(_action);
}

void UIDialogFTU::show()
{
    if (destroyed() || _shown)
        return;
    _shown = true;
    // A hide from just before may still be waiting to turn the dialog invisible.
    _pendingHide.cancel();
    setVisible(true);
    _perso->show();
    _bubble->show();
    _endedBeforeShow.clear();
    if (display::Stage* stage = display::Stage::current()) {
        for (const auto& touch : stage->touchProcessor().currentTouches())
            if (touch->phase() == display::TouchPhase::Ended)
                _endedBeforeShow.push_back(touch);
        _stageTouch =
            stage->listen(display::TouchEvent::TOUCH, [this](platform::Event& event) { onStageTouch(event); });
    }
}

void UIDialogFTU::hide()
{
    if (destroyed() || !_shown)
        return;
    _shown = false;
    _pendingHide.cancel();
    _stageTouch.reset();
    _perso->hide();
    _bubble->hide();
    // Half a second covers both exits: the character's 0.5 s slide and the bubble's 0.25 s shrink.
    _pendingHide.replace(
        [this] {
            if (!_shown)
                setVisible(false);
        },
        HIDE_SECONDS, lifetime());
}

void UIDialogFTU::onStageTouch(platform::Event& event)
{
    if (destroyed() || !_shown)
        return;
    auto* touches = dynamic_cast<display::TouchEvent*>(&event);
    display::Stage* stage = display::Stage::current();
    if (!touches || !stage)
        return;
    const auto ended = touches->getTouches(stage, display::TouchPhase::Ended);
    // One ended touch that show did not note is enough. With no ended touch the result is false,
    // so presses and moves do nothing, and a noted touch that has expired locks to null and
    // matches no live one.
    const bool fresh = std::any_of(ended.begin(), ended.end(), [this](const auto& touch) {
        return std::none_of(_endedBeforeShow.begin(), _endedBeforeShow.end(),
                            [&](const auto& before) { return before.lock() == touch; });
    });
    if (!fresh)
        return;
    vantel::EventBasic click(CLICK_NEXT, this, _action);
    dispatch(click);
}

void UIDialogFTU::onPreDestroy()
{
    // The listener and the delay go first, so neither can call back while the children are being
    // destroyed.
    _stageTouch.reset();
    _pendingHide.cancel();
    if (_perso)
        _perso->destroy();
    if (_bubble)
        _bubble->destroy();
}

} // namespace bramble
