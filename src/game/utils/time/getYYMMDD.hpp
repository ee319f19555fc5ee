#pragma once

#include <string>

namespace bramble {

// Today's local date on the installed clock as six digits: year's last two, month, day
// ("250305" for 5 March 2025). Callers read it as the integer of the same digits.
std::string getYYMMDD();

} // namespace bramble
