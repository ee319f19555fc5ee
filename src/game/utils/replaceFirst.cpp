/*
 * Edits its own copy after a single search.
 */
#include "utils/replaceFirst.hpp"

namespace bramble {

std::string replaceFirst(std::string text, std::string_view mark, std::string_view value)
{
    // An empty mark would match at 0 and put the value in front.
    if (mark.empty())
        return text;
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

} // namespace bramble
