#pragma once

#include "platform/display/IAnimatable.hpp"

#include <concepts>
#include <memory>

namespace bramble {

// Puts the animatable (a delayed call, as a rule) on the stage's juggler exactly once: taken off
// if it is there, added again at the end. Answers the same animatable. Without a stage it is
// left as it is.
std::shared_ptr<platform::display::IAnimatable>
addDelayVantel(const std::shared_ptr<platform::display::IAnimatable>& animatable);

// The same, keeping the caller's type.
template <class T>
requires(std::derived_from<T, platform::display::IAnimatable> &&
         !std::same_as<T, platform::display::IAnimatable>)
    std::shared_ptr<T> addDelayVantel(const std::shared_ptr<T>& animatable)
{
    addDelayVantel(std::static_pointer_cast<platform::display::IAnimatable>(animatable));
    return animatable;
}

} // namespace bramble
