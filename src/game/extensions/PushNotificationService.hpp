#pragma once

#include "extensions/PushNotificationContext.hpp"
#include "fw/tools/utils/SingleInstance.hpp"
#include "platform/core/EventDispatcher.hpp"

#include <memory>
#include <string>

namespace bramble {

// The start-up side of the push service: registration, the foreground state and the launch
// from a notification. The native side answers through this dispatcher with a
// PushNotificationEvent. Off iOS and Android there is no context and every call does nothing.
class PushNotificationService : public platform::EventDispatcher,
                                public SingleInstance<PushNotificationService> {
public:
    // Forgets the instance, so the next getInstance() looks for the context again (tests).
    static void reset() { dropInstance(); }

    explicit PushNotificationService(Token token);

    bool isPushNotificationSupported() const { return _supported; }

    // Android only.
    void initialize(const std::string& applicationName, bool debug);
    // Asks for permission and a token: "permissiongivenwithtokenevent" follows.
    void registerForPushNotification();
    // iOS asks the native side; Android answers at once, without parameters.
    void checkIfComingFromNotification();
    // Android only.
    void setIsAppInForeground(bool inForeground);
    // The native side saves its state.
    void onStop();

    // What the native side calls back with.
    void tokenReceived(const std::string& token);
    void launchedFromNotification(const platform::Value& parameters);

private:
    void call(const std::string& name, std::vector<platform::Value> arguments);

    bool _supported = false;
    std::shared_ptr<PushNotificationContext> _context;
};

} // namespace bramble
