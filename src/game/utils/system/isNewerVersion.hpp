#pragma once

#include <string_view>

namespace bramble {

// Whether the candidate version is newer than the current one. Versions are dotted parts,
// numeric or text ("1.0.10", "1.0rc1", "2.1-beta"); a number is newer than a text at the same
// place, "alpha" < "beta" < "rc" whatever their case, and a release is newer than its own
// pre-release ("1.0" over "1.0rc1") but older than a longer numeric version ("1.0.0").
bool isNewerVersion(std::string_view current, std::string_view candidate);

} // namespace bramble
