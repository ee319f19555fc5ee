#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace cloudsvc {

// Now, in Unix seconds: the service's clock unless a test gives its own.
std::int64_t systemSeconds();

// A Unix time in UTC in the strftime form given, e.g. "%Y-%m-%dT%H:%M:%SZ" for the log's lines.
std::string utcText(std::int64_t unixSeconds, const char* format);

// One line of the service's log: "<UTC time> <what> <ms>ms".
std::string logLine(std::int64_t unixSeconds, const std::string& what, double ms);
// Where the log's lines go unless a test takes them.
void toStandardError(const std::string& line);

// What may go into a log line of outside text: printable ASCII, cut short.
std::string loggable(std::string_view text);

// A whole number within 32 bits, as JSON and AMF write them (an integral double counts).
bool readInt32(const platform::Value& v, std::int32_t& out);

} // namespace cloudsvc
