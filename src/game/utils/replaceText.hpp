#pragma once

#include <string>

namespace bramble {

// The text with the first occurrence of the mark replaced; unchanged without one.
std::string replaceFirst(std::string text, const std::string& mark, const std::string& value);
// The text with every occurrence of the mark replaced, left to right; a replacement is never
// searched again.
std::string replaceAll(std::string text, const std::string& mark, const std::string& value);

} // namespace bramble
