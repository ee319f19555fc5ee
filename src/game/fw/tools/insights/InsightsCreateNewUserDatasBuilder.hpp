#pragma once

#include "fw/tools/insights/InsightsSourceDatasBuilder.hpp"

namespace bramble {

// Payload of the new-player event: the traffic source alone.
using InsightsCreateNewUserDatasBuilder = InsightsSourceDatasBuilder;

} // namespace bramble
