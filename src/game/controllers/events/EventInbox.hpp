#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Value.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// X(constant, type text)
#define BRAMBLE_EVENT_INBOX_TYPES(X)                                                                         \
    X(CMD_GET_INBOX, "EventInbox.CMD_GET_INBOX")                                                             \
    X(CMD_SET_INBOX, "EventInbox.CMD_SET_INBOX")                                                             \
    X(CMD_DELETE_INBOX, "EventInbox.CMD_DELETE_INBOX")                                                       \
    X(CMD_CHECK_INBOX, "EventInbox.CMD_CHECK_INBOX")                                                         \
    X(UPDATED, "EventInbox.UPDATED")

namespace bramble {

// Inbox requests and the notice of what the inbox holds.
//
// The data is a small object with the two members requests and showInbox. It is not a plain
// value: requests have no plain form, so they travel as records; a clone holds its own such
// object over the same records.
class EventInbox : public EventBasic {
public:
    BRAMBLE_EVENT_INBOX_TYPES(BRAMBLE_NAMED_CONST)

    using RequestList = std::vector<std::shared_ptr<VOInboxRequest>>;

    struct Payload {
        std::optional<RequestList> requests;
        // Kept as given: the flag reads true only for a value whose integer value is 1.
        platform::Value showInbox = false;
    };

    EventInbox(std::string type, ObjectRef sender, std::optional<RequestList> requests = std::nullopt,
               platform::Value showInbox = false, bool bubbles = false, bool cancelable = false);

    // None unless given.
    const std::optional<RequestList>& requests() const { return payload().requests; }
    void setRequests(std::optional<RequestList> requests);

    bool showInbox() const { return payload().showInbox.toInt() == 1; }
    void setShowInbox(platform::Value showInbox);

    // The whole payload; an empty one when the data was replaced by something else.
    const Payload& payload() const;

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_INBOX_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_INBOX_TYPES
