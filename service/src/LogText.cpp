/*
 * Formats the service's log lines in UTC, cleans outside text for them, and checks numbers that
 * must fit 32 bits.
 */
#include "LogText.hpp"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <ctime>
#include <limits>

namespace cloudsvc {

namespace {

constexpr std::size_t kMaxLoggedText = 64;

} // namespace

std::int64_t systemSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string utcText(std::int64_t unixSeconds, const char* format)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    // strftime returns 0 when the text does not fit the buffer, which gives an empty string.
    const std::size_t n = std::strftime(text, sizeof text, format, &utc);
    return std::string(text, n);
}

std::string logLine(std::int64_t unixSeconds, const std::string& what, double ms)
{
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.2fms", ms);
    return utcText(unixSeconds, "%Y-%m-%dT%H:%M:%SZ") + " " + what + " " + duration;
}

void toStandardError(const std::string& line)
{
    std::cerr << line << '\n';
}

std::string loggable(std::string_view text)
{
    std::string out;
    for (char c : text.substr(0, kMaxLoggedText))
        out += (c > 0x20 && c < 0x7F) ? c : '?';
    return text.size() > kMaxLoggedText ? out + "..." : out;
}

bool readInt32(const platform::Value& v, std::int32_t& out)
{
    if (!v.isNumber())
        return false;
    const double d = v.asDouble();
    // NaN fails the first test and infinities the range. The range must hold before the cast,
    // which is undefined outside it: 3.0 passes, 3.5 and 2147483648 do not.
    if (std::trunc(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(d);
    return true;
}

} // namespace cloudsvc
