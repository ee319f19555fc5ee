#pragma once

#include <string>

namespace bramble {

// The text with every occurrence of `from` replaced by `to`; what was put in is not searched again.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

} // namespace bramble
