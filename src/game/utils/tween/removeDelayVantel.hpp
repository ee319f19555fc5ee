#pragma once

#include "platform/display/IAnimatable.hpp"

#include <memory>

namespace bramble {

// Takes the animatable off the stage's juggler when it is there; otherwise does nothing.
void removeDelayVantel(const std::shared_ptr<platform::display::IAnimatable>& animatable);

} // namespace bramble
