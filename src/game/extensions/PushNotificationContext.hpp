#pragma once

#include "extensions/ExtensionContext.hpp"

#include <string>

namespace bramble {

// The native side of push and local notifications.
class PushNotificationContext : public ExtensionContext {
public:
    static constexpr const char* NAME = "com.quorvel.LumoPushNotification";
    static std::string name() { return NAME; }
};

} // namespace bramble
