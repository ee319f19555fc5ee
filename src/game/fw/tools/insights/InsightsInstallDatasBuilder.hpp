#pragma once

#include "fw/tools/insights/InsightsSourceDatasBuilder.hpp"

namespace bramble {

// Payload of the install event: the install referrer, as the traffic source.
using InsightsInstallDatasBuilder = InsightsSourceDatasBuilder;

} // namespace bramble
