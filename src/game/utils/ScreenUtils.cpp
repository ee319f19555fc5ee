/*
 * Animates ground objects in and out through tweenVantel. Popping in sets the starting pose at
 * once and tweens to the final one; popping out tweens first and restores the pose in the
 * completion handler. Both work from the object's y at the time of the call.
 */
#include "utils/ScreenUtils.hpp"

#include "platform/display/Transitions.hpp"
#include "utils/tween/tweenVantel.hpp"

#include <utility>

namespace bramble {

namespace {

// A plain 20 in the parent's coordinates, whatever the texture set.
constexpr double kDrop = 20;
constexpr double kSeconds = 0.5;
constexpr double kSmall = 0.5;

} // namespace

void ScreenUtils::popGroundObject(const std::shared_ptr<platform::display::DisplayObject>& object,
                                  double delay, std::function<void()> callback)
{
    // A null object returns before the callback is handed on, so the callback is never called.
    if (!object)
        return;
    object->setVisible(true);
    object->setY(object->y() + kDrop);
    object->setScaleX(kSmall);
    object->setScaleY(kSmall);
    object->setAlpha(0);

    platform::display::TweenOptions options;
    options.delay = delay;
    options.transition = platform::display::Transitions::EASE_OUT_BACK;
    options.onComplete = std::move(callback);
    // y was already lowered above, so subtracting the drop targets the starting height: 100
    // becomes 120 at once, then tweens back to 100.
    tweenVantel(object, kSeconds, {{"alpha", 1}, {"y", object->y() - kDrop}, {"scaleX", 1}, {"scaleY", 1}},
                std::move(options));
}

void ScreenUtils::unpopGroundObject(const std::shared_ptr<platform::display::DisplayObject>& object,
                                    double delay)
{
    // Skipping a hidden object keeps a second call, made after the first has finished, from moving
    // it again.
    if (!object || !object->visible())
        return;

    platform::display::TweenOptions options;
    options.delay = delay;
    options.transition = platform::display::Transitions::EASE_OUT_BACK;
    // Weak: the tween holds its target weakly too, and a pending pop must not keep a removed
    // object alive.
    options.onComplete = [weak = std::weak_ptr<platform::display::DisplayObject>(object)] {
        auto gone = weak.lock();
        if (!gone)
            return;
        // The tween ended one drop too low, so this takes it off again: 100 sank to 120 and
        // returns to 100. Alpha is left at 0, which popGroundObject() sets anyway before it fades
        // in.
        gone->setY(gone->y() - kDrop);
        gone->setScaleX(1);
        gone->setScaleY(1);
        gone->setVisible(false);
    };
    tweenVantel(object, kSeconds,
                {{"alpha", 0}, {"y", object->y() + kDrop}, {"scaleX", kSmall}, {"scaleY", kSmall}},
                std::move(options));
}

} // namespace bramble
