#pragma once

#include "models/vos/VOFriend.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <vector>

namespace bramble {

// One new friend per element, filled from it, in order; anything but an array gives an empty list.
std::vector<std::shared_ptr<VOFriend>> arrayToVectorVOFriend(const platform::Value& list);

} // namespace bramble
