#pragma once

#include <string_view>

namespace bramble {

// Whether the text lies between "0" and "9" in text order: for one character, whether it is a
// decimal digit. False for "".
bool isDigit(std::string_view text);

} // namespace bramble
