#pragma once

#include "models/vos/ftu/VOActionFTU.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <vector>

namespace bramble {

// One new action per element, filled from it, in order; anything but an array gives an empty list.
std::vector<std::shared_ptr<VOActionFTU>> arrayToVectorVOActionFTU(const platform::Value& list);

} // namespace bramble
