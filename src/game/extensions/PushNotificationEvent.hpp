#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <string>
#include <utility>

namespace bramble {

// What the native push side reports: the token after permission, a refusal, or the launch from
// a notification with that notification's parameters.
class PushNotificationEvent : public platform::Event {
public:
    static constexpr const char* PERMISSION_GIVEN_WITH_TOKEN_EVENT = "permissiongivenwithtokenevent";
    static constexpr const char* PERMISSION_REFUSED_EVENT = "permissionRefusedEvent";
    static constexpr const char* COMING_FROM_NOTIFICATION_EVENT = "comingFromNotificationEvent";
    // The names the start-up uses.
    static constexpr const char* PERMISSION_GIVEN_WITH_TOKEN = PERMISSION_GIVEN_WITH_TOKEN_EVENT;
    static constexpr const char* COMING_FROM_NOTIFICATION = COMING_FROM_NOTIFICATION_EVENT;

    explicit PushNotificationEvent(std::string type) : Event(std::move(type)) {}

    std::shared_ptr<platform::Event> clone() const override
    {
        return std::make_shared<PushNotificationEvent>(*this);
    }

    std::string token; // never logged
    std::string errorCode;
    std::string errorMessage;
    platform::Value parameters;
};

} // namespace bramble
