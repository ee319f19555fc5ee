#pragma once

#include <string>
#include <string_view>

namespace bramble {

// The text with the first occurrence of the mark replaced by the value; unchanged without it.
std::string replaceFirst(std::string text, std::string_view mark, std::string_view value);

} // namespace bramble
