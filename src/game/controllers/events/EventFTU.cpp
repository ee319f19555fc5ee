/*
 * Carries the current chapter and the optional chapter list as one Payload in the event's data.
 */
#include "controllers/events/EventFTU.hpp"

namespace bramble {

EventFTU::EventFTU(std::string type, ObjectRef sender, std::shared_ptr<VOFTU> ftu,
                   std::optional<FTUList> ftus, bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, Payload{std::move(ftu), std::move(ftus)}, bubbles, cancelable)
{
}

const EventFTU::Payload& EventFTU::payload() const
{
    // Data of another type gives null here, and the shared empty payload is returned: no chapter
    // and no list.
    if (const auto* held = std::any_cast<Payload>(&data()))
        return *held;
    static const Payload none;
    return none;
}

void EventFTU::setFtu(std::shared_ptr<VOFTU> ftu)
{
    Payload next = payload();
    next.ftu = std::move(ftu);
    setData(std::move(next));
}

void EventFTU::setFtus(std::optional<FTUList> ftus)
{
    // Copying first keeps the current chapter; passing nullopt clears just the list.
    Payload next = payload();
    next.ftus = std::move(ftus);
    setData(std::move(next));
}

std::shared_ptr<platform::Event> EventFTU::clone() const
{
    return std::make_shared<EventFTU>(*this);
}

} // namespace bramble
