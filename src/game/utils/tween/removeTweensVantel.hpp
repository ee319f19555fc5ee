#pragma once

namespace platform::display {
class ITweenTarget;
} // namespace platform::display

namespace bramble {

// Takes every tween of the target off the stage's juggler; without a stage or a target, nothing.
void removeTweensVantel(const platform::display::ITweenTarget* target);

} // namespace bramble
