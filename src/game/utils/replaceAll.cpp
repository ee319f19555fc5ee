/*
 * Edits its own copy of the text, working left to right.
 */
#include "utils/replaceAll.hpp"

namespace bramble {

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // An empty `from` matches at every position, so the loop would never end.
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace bramble
