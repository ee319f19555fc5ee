/*
 * Offers two replacements that each edit their own copy of the text and treat an empty mark as
 * nothing to replace.
 */
#include "utils/replaceText.hpp"

namespace bramble {

std::string replaceFirst(std::string text, const std::string& mark, const std::string& value)
{
    if (mark.empty())
        return text;
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

std::string replaceAll(std::string text, const std::string& mark, const std::string& value)
{
    if (mark.empty())
        return text;
    // Resumes behind the inserted value: "a" to "aa" in "aba" gives "aabaa" and ends.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

} // namespace bramble
