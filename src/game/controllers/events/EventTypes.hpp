#pragma once

#include <string_view>

namespace bramble {

// The rule that tells requests from notifications by their type text alone.
class EventTypes {
public:
    // A request carries "CMD_" right after the point; the three settings requests are the
    // exceptions that do not. Everything else is a notification.
    static bool isRequest(std::string_view type);
};

} // namespace bramble
