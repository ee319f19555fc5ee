#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_RACE_TYPES(X)                                                                          \
    X(CMD_LAUNCH, "EventRace.CMD_LAUNCH")                                                                    \
    X(CMD_FINISH, "EventRace.CMD_FINISH")                                                                    \
    X(RACE_UPDATED, "EventRace.RACE_UPDATED")

namespace bramble {

// Race requests: launch a race, finish the one just replayed. The race is the event's data; the
// decided result travels beside it.
class EventRace : public RecordEvent<EventRace, VORace> {
public:
    BRAMBLE_EVENT_RACE_TYPES(BRAMBLE_NAMED_CONST)

    EventRace(std::string type, ObjectRef sender, std::shared_ptr<VORace> race = nullptr,
              std::shared_ptr<VORaceResult> raceResult = nullptr, bool bubbles = false,
              bool cancelable = false)
        : RecordEvent(std::move(type), sender, std::move(race), bubbles, cancelable),
          _raceResult(std::move(raceResult))
    {
    }

    std::shared_ptr<VORace> race() const { return record(); }
    void setRace(std::shared_ptr<VORace> race) { setRecord(std::move(race)); }

    const std::shared_ptr<VORaceResult>& raceResult() const { return _raceResult; }
    void setRaceResult(std::shared_ptr<VORaceResult> raceResult) { _raceResult = std::move(raceResult); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_RACE_TYPES(BRAMBLE_NAMED_ROW)});

    std::shared_ptr<VORaceResult> _raceResult;
};

} // namespace bramble

#undef BRAMBLE_EVENT_RACE_TYPES
