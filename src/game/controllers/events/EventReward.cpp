/*
 * Keeps one flag inside the event's plain-object payload: the constructor wraps it, the getter
 * reads it through eventValue, and the setter writes it back into the object.
 */
#include "controllers/events/EventReward.hpp"

#include "controllers/events/eventValue.hpp"
#include "platform/core/Value.hpp"

namespace bramble {

namespace {

constexpr const char* kCanShowPubReward = "canShowPubReward";

platform::Value holding(bool canShowPubReward)
{
    return platform::Value::object({{kCanShowPubReward, canShowPubReward}});
}

} // namespace

EventReward::EventReward(std::string type, ObjectRef sender, bool canShowPubReward, bool bubbles,
                         bool cancelable)
    : EventBasic(std::move(type), sender, holding(canShowPubReward), bubbles, cancelable)
{
}

bool EventReward::canShowPubReward() const
{
    return eventValue(data()).get(kCanShowPubReward).toBool();
}

void EventReward::setCanShowPubReward(bool canShowPubReward)
{
    // Works on a local value because eventValue returns a const reference; keys other than this
    // one stay in the object.
    platform::Value plain = eventValue(data());
    // A payload that is null or not an object is dropped for an empty object, so the key has
    // somewhere to go.
    if (!plain.isObject())
        plain = platform::Value::object();
    plain.set(kCanShowPubReward, canShowPubReward);
    setData(std::move(plain));
}

std::shared_ptr<platform::Event> EventReward::clone() const
{
    return std::make_shared<EventReward>(*this);
}

} // namespace bramble
