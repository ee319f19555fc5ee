#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VOUser.hpp"

#include <array>
#include <memory>
#include <span>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_USER_TYPES(X) X(UPDATED, "EventUser.UPDATED")

namespace bramble {

// The player record changed; the event's data is a copy of it.
class EventUser : public RecordEvent<EventUser, VOUser> {
public:
    BRAMBLE_EVENT_USER_TYPES(BRAMBLE_NAMED_CONST)

    using RecordEvent::RecordEvent;

    std::shared_ptr<VOUser> user() const { return record(); }
    void setUser(std::shared_ptr<VOUser> user) { setRecord(std::move(user)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_USER_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_USER_TYPES
