#pragma once

#include "platform/core/AppIdentity.hpp"

namespace bramble {

// The game as the platform knows it. These values name files and variables that players and
// testers already have (the data folder, BRAMBLE_SETTING_<KEY>, BRAMBLE_LOG, the extensions'
// names): they never change.
platform::AppIdentity applicationIdentity();

} // namespace bramble
