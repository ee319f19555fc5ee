#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VOFriend.hpp"

#include <array>
#include <memory>
#include <span>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_FRIEND_TYPES(X)                                                                        \
    X(CMD_UPDATE, "EventFriend.CMD_UPDATE")                                                                  \
    X(UPDATED, "EventFriend.UPDATED")

namespace bramble {

// One friend record: the request to update it, and the notice that it was updated.
class EventFriend : public RecordEvent<EventFriend, VOFriend> {
public:
    BRAMBLE_EVENT_FRIEND_TYPES(BRAMBLE_NAMED_CONST)

    using RecordEvent::RecordEvent;

    std::shared_ptr<VOFriend> friendVO() const { return record(); }
    void setFriendVO(std::shared_ptr<VOFriend> friendVO) { setRecord(std::move(friendVO)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_FRIEND_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_FRIEND_TYPES
