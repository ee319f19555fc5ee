#pragma once

#include "extensions/PushNotificationContext.hpp"
#include "fw/tools/utils/SingleInstance.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

// Push back-end properties, local notifications and the icon badge, turned into named native
// calls. Off iOS and Android there is no context and every operation does nothing.
class PushNotification : public SingleInstance<PushNotification> {
public:
    static constexpr int RECURRENCE_NONE = 0;
    static constexpr int RECURRENCE_DAY = 1;
    static constexpr int RECURRENCE_WEEK = 2;
    static constexpr int RECURRENCE_MONTH = 3;
    static constexpr int RECURRENCE_YEAR = 4;

    // Forgets the instance, so the next getInstance() looks for the context again (tests).
    static void reset() { dropInstance(); }

    explicit PushNotification(Token token);

    // The device is an iOS or Android phone.
    bool isPushNotificationSupported() const;

    void setInteger(const std::string& name, int value);
    void setString(const std::string& name, const std::string& value);
    void setDate(const std::string& name, std::int64_t timestampInSeconds);
    // The native side takes the fire time (now + delay, whole Unix seconds), message before title.
    void sendLocalNotification(const std::string& title, const std::string& message, int sendingDelayInSec,
                               const std::string& utm = "", int recurrenceType = RECURRENCE_NONE,
                               int id = -1);
    void cancelLocalNotification(int id);
    // iOS only.
    void setBadgeNb(int value, int sendingDelayInSec = 0, int recurrenceType = RECURRENCE_NONE, int id = -1);

private:
    // Skipped when there is no context.
    void call(const std::string& name, std::vector<platform::Value> arguments);

    bool _supported = false;
    std::shared_ptr<PushNotificationContext> _context;
};

} // namespace bramble
