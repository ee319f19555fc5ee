#pragma once

namespace bramble {

// On mobile, the network-information extension's answer, asked afresh at every call (false,
// with a warning in the log, when the build lacks the extension); true on every other build.
bool hasInternet();

} // namespace bramble
