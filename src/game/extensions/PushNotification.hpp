#pragma once

#include "extensions/PushNotificationContext.hpp"
#include "fw/tools/utils/SingleInstance.hpp"
#include "extensions/ExtensionWrapper.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// Push registration, the push back-end's installation properties, local notifications and the
// icon badge, turned into named native calls. Off iOS and Android there is no context and every
// operation does nothing. The native side answers with a PushNotificationEvent.
class PushNotification : public ExtensionWrapper, public SingleInstance<PushNotification> {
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

    // Android passes it on; every platform keeps the debug flag.
    void initialize(const std::string& applicationName, bool debug = false);
    // The token arrives later as "permissiongivenwithtokenevent".
    void registerForPushNotification();
    void setInteger(const std::string& name, int value);
    void setString(const std::string& name, const std::string& value);
    void setDate(const std::string& name, std::int64_t timestampInSeconds);
    void setChannel(const std::string& name);
    // The native side saves its state.
    void onStop();
    // The native side takes the fire time (now + delay, whole Unix seconds), message before title.
    void sendLocalNotification(const std::string& title, const std::string& message, int sendingDelayInSec,
                               const std::string& utm = "", int recurrenceType = RECURRENCE_NONE,
                               int id = -1);
    void cancelLocalNotification(int id);
    // Android only.
    void setIsAppInForeground(bool value);
    // iOS only; the delay goes as a count of seconds.
    void setBadgeNb(int value, int sendingDelayInSec = 0, int recurrenceType = RECURRENCE_NONE, int id = -1);
    // iOS asks the native side; Android answers at once, without parameters.
    void checkIfComingFromNotification();

private:
    // Skipped off a phone and without a context.
    void callSupported(const std::string& name, std::vector<platform::Value> arguments = {});
    void onStatus(const std::string& code, const std::string& level) override;

    bool _supported = false;
};

} // namespace bramble
