#pragma once

#include "platform/display/Juggler.hpp"

#include <memory>
#include <vector>

namespace bramble {

// Tweens the target's properties over the seconds on the stage's juggler, the frame scheduler.
// The options carry the start delay, the easing name and the completion callback (with its
// arguments captured). With dispose, the target's running tweens are removed first, so the new
// one replaces them. Without a stage, or without a target, nothing happens.
void tweenVantel(const std::shared_ptr<platform::display::ITweenTarget>& target, double duration,
                 std::vector<platform::display::TweenProperty> properties,
                 platform::display::TweenOptions options = {}, bool dispose = true);

} // namespace bramble
