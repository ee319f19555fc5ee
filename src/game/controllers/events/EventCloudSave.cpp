/*
 * Keeps both saves together as one Payload in the event's data; the setters replace that payload
 * whole.
 */
#include "controllers/events/EventCloudSave.hpp"

namespace bramble {

EventCloudSave::EventCloudSave(std::string type, ObjectRef sender, std::shared_ptr<SaveModel> localData,
                               std::shared_ptr<SaveModel> remoteData, bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, Payload{std::move(localData), std::move(remoteData)}, bubbles,
                 cancelable)
{
}

const EventCloudSave::Payload& EventCloudSave::payload() const
{
    // The pointer form of any_cast gives null for data of another type instead of throwing.
    if (const auto* held = std::any_cast<Payload>(&data()))
        return *held;
    // Static, because the function returns a reference that must outlive the call.
    static const Payload none;
    return none;
}

void EventCloudSave::setLocalData(std::shared_ptr<SaveModel> localData)
{
    // Starting from a copy keeps the remote save as it was.
    Payload next = payload();
    next.localData = std::move(localData);
    setData(std::move(next));
}

void EventCloudSave::setRemoteData(std::shared_ptr<SaveModel> remoteData)
{
    Payload next = payload();
    next.remoteData = std::move(remoteData);
    setData(std::move(next));
}

std::shared_ptr<platform::Event> EventCloudSave::clone() const
{
    return std::make_shared<EventCloudSave>(*this);
}

} // namespace bramble
