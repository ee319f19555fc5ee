#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/ftu/VOFTU.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// X(constant, type text)
#define BRAMBLE_EVENT_FTU_TYPES(X)                                                                           \
    X(CMD_CHECK, "EventFTU.CMD_CHECK")                                                                       \
    X(CMD_FOCUS, "EventFTU.CMD_FOCUS")                                                                       \
    X(CMD_FAKE_RACE, "EventFTU.CMD_FAKE_RACE")                                                               \
    X(CMD_REDIRECT, "EventFTU.CMD_REDIRECT")                                                                 \
    X(CMD_SAVE, "EventFTU.CMD_SAVE")                                                                         \
    X(UPDATED, "EventFTU.UPDATED")                                                                           \
    X(FOCUSED, "EventFTU.FOCUSED")

namespace bramble {

// The current chapter and, for the overlay, all chapters. Not a plain value: a chapter's plain
// form drops its actions, its cursor and the focused button, which are what the tutorial passes
// on.
struct EventFTUPayload {
    std::shared_ptr<VOFTU> ftu;
    std::optional<std::vector<std::shared_ptr<VOFTU>>> ftus;
};

// Tutorial requests and notices. A clone holds its own payload over the same records.
class EventFTU : public RecordEvent<EventFTU, const EventFTUPayload> {
public:
    BRAMBLE_EVENT_FTU_TYPES(BRAMBLE_NAMED_CONST)

    using FTUList = std::vector<std::shared_ptr<VOFTU>>;
    using Payload = EventFTUPayload;

    EventFTU(std::string type, ObjectRef sender, std::shared_ptr<VOFTU> ftu = nullptr,
             std::optional<FTUList> ftus = std::nullopt, bool bubbles = false, bool cancelable = false)
        : RecordEvent(std::move(type), sender,
                      std::make_shared<const Payload>(Payload{std::move(ftu), std::move(ftus)}), bubbles,
                      cancelable)
    {
    }

    std::shared_ptr<VOFTU> ftu() const { return payload().ftu; }
    void setFtu(std::shared_ptr<VOFTU> ftu)
    {
        changeRecord([&](Payload& next) { next.ftu = std::move(ftu); });
    }

    // None unless given.
    const std::optional<FTUList>& ftus() const { return payload().ftus; }
    void setFtus(std::optional<FTUList> ftus)
    {
        changeRecord([&](Payload& next) { next.ftus = std::move(ftus); });
    }

    // The whole payload; an empty one when the data was replaced by something else.
    const Payload& payload() const { return recordOrEmpty(); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_FTU_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_FTU_TYPES
