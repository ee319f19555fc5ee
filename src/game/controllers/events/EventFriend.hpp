#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/VOFriend.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_FRIEND_TYPES(X)                                                                        \
    X(CMD_UPDATE, "EventFriend.CMD_UPDATE")                                                                  \
    X(UPDATED, "EventFriend.UPDATED")

namespace bramble {

// One friend record: the request to update it, and the notice that it was updated.
class EventFriend : public EventBasic {
public:
    BRAMBLE_EVENT_FRIEND_TYPES(BRAMBLE_NAMED_CONST)

    EventFriend(std::string type, ObjectRef sender, std::shared_ptr<VOFriend> friendVO = nullptr,
                bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOFriend> friendVO() const { return dataAs<VOFriend>(); }
    void setFriendVO(std::shared_ptr<VOFriend> friendVO) { setData(std::move(friendVO)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_FRIEND_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_FRIEND_TYPES
