#pragma once

#include "platform/display/Touch.hpp"

#include <memory>
#include <vector>

namespace bramble {

// The touches of one touch event over a manager's target, the lead touch first.
using TouchList = std::vector<std::shared_ptr<platform::display::Touch>>;

} // namespace bramble
