#pragma once

#include <string>

namespace bramble {

// The installed application's version: APPLICATION_VERSION of ConfigApplication in the web
// build and on the desktop, elsewhere the versionNumber of the application's descriptor ("" when
// the descriptor is missing or has none, with a warning in the log).
std::string getApplicationVersion();

} // namespace bramble
