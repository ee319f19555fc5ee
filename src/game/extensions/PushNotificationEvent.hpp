#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <string>
#include <utility>

namespace bramble {

// What the native push side reports: the token after permission, or the launch from a
// notification with that notification's parameters.
class PushNotificationEvent : public platform::Event {
public:
    static constexpr const char* PERMISSION_GIVEN_WITH_TOKEN = "permissiongivenwithtokenevent";
    static constexpr const char* COMING_FROM_NOTIFICATION = "comingFromNotificationEvent";

    PushNotificationEvent(std::string type, std::string token = {}, platform::Value parameters = nullptr)
        : Event(std::move(type)), token(std::move(token)), parameters(std::move(parameters))
    {
    }

    std::shared_ptr<platform::Event> clone() const override
    {
        return std::make_shared<PushNotificationEvent>(*this);
    }

    std::string token; // never logged
    platform::Value parameters;
};

} // namespace bramble
