#pragma once

#include "models/vos/VOSkillEffect.hpp"
#include "platform/core/Value.hpp"

#include <vector>

namespace bramble {

// One new effect per element, filled from it, in order; anything but an array gives an empty list.
std::vector<VOSkillEffect> arrayToVectorVOSkillEffect(const platform::Value& list);

} // namespace bramble
