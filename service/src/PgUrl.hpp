#pragma once

#include <string>

namespace cloudsvc {

// The text with every password that the PostgreSQL connection URL (or "key=value" string) holds
// replaced by "***", as written and percent-decoded: for echoing the URL itself, or a message of
// libpq's that may quote part of it.
std::string hidePassword(std::string text, const std::string& url);

} // namespace cloudsvc
