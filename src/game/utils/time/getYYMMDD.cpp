/*
 * Turns the installed clock's wall time into local calendar fields and joins them as two-digit
 * pairs.
 */
#include "utils/time/getYYMMDD.hpp"

#include "platform/core/Clock.hpp"

#include <cmath>
#include <ctime>

namespace bramble {

namespace {

// Needs a value from 0 to 99; 5 gives "05".
void appendTwoDigits(std::string& out, int value)
{
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

} // namespace

std::string getYYMMDD()
{
    const auto seconds = static_cast<std::time_t>(std::floor(platform::clock().wallMs() / 1000.0));
    std::tm local{};
    localtime_r(&seconds, &local);
    std::string text;
    // tm_year counts from 1900: 125 gives 2025, then 25.
    appendTwoDigits(text, ((local.tm_year + 1900) % 100 + 100) % 100);
    appendTwoDigits(text, local.tm_mon + 1);
    appendTwoDigits(text, local.tm_mday);
    return text;
}

} // namespace bramble
