/*
 * Builds a race event whose data is the race and whose result sits in a member of its own, and
 * copies it.
 */
#include "controllers/events/EventRace.hpp"

namespace bramble {

EventRace::EventRace(std::string type, ObjectRef sender, std::shared_ptr<VORace> race,
                     std::shared_ptr<VORaceResult> raceResult, bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, std::move(race), bubbles, cancelable),
      _raceResult(std::move(raceResult))
{
}

std::shared_ptr<platform::Event> EventRace::clone() const
{
    // Both pointers are copied, not what they point to, so a change inside the race or result
    // shows in both events.
    return std::make_shared<EventRace>(*this);
}

} // namespace bramble
