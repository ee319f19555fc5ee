/*
 * Moves a map panel between a place just past the stage's right edge and its rest, overlapping
 * that edge. show and hide tween the content's x, and showWithDelay puts a show on the stage's
 * juggler. At most one delayed show is held: show, hide, showWithDelay and destruction each cancel
 * it first, so the latest call decides.
 */
#include "views/components/maps/UIInfosRacePanel.hpp"

#include "consts/TransformList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Transitions.hpp"

#include <algorithm>
#include <utility>

namespace bramble {

namespace display = platform::display;

UIInfosRacePanel::UIInfosRacePanel(std::shared_ptr<display::DisplayObject> content, std::string layoutName)
    : BasicUI(std::move(content), std::move(layoutName))
{
}

void UIInfosRacePanel::placeOutOfSight()
{
    const double header = convertXHD(TransformList::HEADER_HEIGHT);
    const double stageHeight = SplashLayout::stageHeight();
    // Centred in the space under the header: on a stage 800 high with a header of 100, a panel of
    // 500 sits at 200. One of 760 would come to 70 and run past the bottom, so the minimum below
    // lifts it to 40, over part of the header.
    const double centred = header + (stageHeight - header - height()) / 2;
    setX(SplashLayout::stageWidth());
    setY(std::min(centred, stageHeight - height()));
}

void UIInfosRacePanel::show()
{
    cancelPendingShow();
    if (destroyed())
        return;
    setVisible(true);
    setTouchable(true);
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    // The rest leaves a strip beyond the edge: stage 1000, width 400 and scale factor 2 give 1000
    // - 400 + 60 = 660, with 60 pixels out of sight. The strip leaves room for the ease, which
    // overshoots to the left before it settles.
    const double rest = SplashLayout::stageWidth() - width() + OVERHANG * GetVantelAssets::scaleFactor();
    tweenVantel(content(), SHOW_SECONDS, {{"x", rest}}, std::move(options));
}

void UIInfosRacePanel::hide()
{
    cancelPendingShow();
    if (destroyed())
        return;
    display::TweenOptions options;
    options.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
        if (alive.alive() && !destroyed())
            setVisible(false);
    };
    tweenVantel(content(), HIDE_SECONDS, {{"x", SplashLayout::stageWidth()}}, std::move(options));
}

void UIInfosRacePanel::showWithDelay(double delay)
{
    cancelPendingShow();
    display::Stage* stage = display::Stage::current();
    if (!stage) {
        Log::w("Warning : UIInfosRacePanel -> no stage to wait on: the panel shows at once", this);
        show();
        return;
    }
    // Owned by the panel: it never runs once the panel has gone.
    _pendingShow = stage->juggler().delayCall(
        [this] {
            // Released first, because show cancels any pending call and this one is already
            // running.
            _pendingShow.reset();
            show();
        },
        delay, lifetime());
}

void UIInfosRacePanel::cancelPendingShow()
{
    // Clearing the pointer also makes showPending false.
    if (_pendingShow) {
        removeDelayVantel(_pendingShow);
        _pendingShow.reset();
    }
}

void UIInfosRacePanel::onPreDestroy()
{
    cancelPendingShow();
}

} // namespace bramble
