/*
 * Slides a panel's content along x, with an overshooting entry five times as long as the exit, and
 * reports the end through a callback.
 */
#include "views/components/uis/slidePanel.hpp"

#include "utils/tween/tweenVantel.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Transitions.hpp"

namespace bramble {

namespace {

constexpr double kInSeconds = 0.5;
constexpr double kOutSeconds = 0.1;

} // namespace

void slidePanelIn(BasicUI& panel, double x, std::function<void()> onArrived)
{
    // Set before the tween starts, so that the slide itself is seen.
    panel.setVisible(true);
    panel.setTouchable(true);
    platform::display::TweenOptions options;
    options.transition = platform::display::Transitions::EASE_OUT_BACK;
    options.onComplete = std::move(onArrived);
    tweenVantel(panel.content(), kInSeconds, {{"x", x}}, std::move(options));
}

void slidePanelOut(BasicUI& panel, double x, std::function<void()> onGone)
{
    platform::display::TweenOptions options;
    // The reference does not keep the panel alive, so the lifetime is tested before the panel is
    // read. An empty onGone is skipped.
    options.onComplete = [&panel, alive = platform::Lifetime::Ref(panel.lifetime()), onGone = std::move(onGone)] {
        if (alive.alive() && !panel.destroyed() && onGone)
            onGone();
    };
    tweenVantel(panel.content(), kOutSeconds, {{"x", x}}, std::move(options));
}

} // namespace bramble
