/*
 * Writes the id as decimal digits, then puts it into the pattern.
 */
#include "consts/OpenGraphList.hpp"

#include "utils/replaceText.hpp"

namespace bramble {

std::string OpenGraphList::picture(std::string_view pattern, int id)
{
    return replaceAll(std::string(pattern), "[id]", std::to_string(id));
}

} // namespace bramble
