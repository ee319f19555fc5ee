/*
 * Places a text by lexicographic order: "10" lies inside, "95" beyond "9".
 */
#include "utils/test/isDigit.hpp"

namespace bramble {

bool isDigit(std::string_view text)
{
    return text >= "0" && text <= "9";
}

} // namespace bramble
