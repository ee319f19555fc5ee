#pragma once

namespace bramble {

// The switches of the local notifications and the push back-end; no environment.
class ConfigPushNotification {
public:
    ConfigPushNotification() = delete;

    // Set by the push start-up step: true on a mobile device whose push service reports support.
    static inline bool SUPPORTED = false;
    // Turns the local-notification and badge functions off.
    static inline bool DISABLED_NOTIF = false;
    // Turns the push back-end property functions off.
    static inline bool DISABLED_PARSE = false;

    static void reset()
    {
        SUPPORTED = false;
        DISABLED_NOTIF = false;
        DISABLED_PARSE = false;
    }
};

} // namespace bramble
