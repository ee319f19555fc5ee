#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "platform/core/Value.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// X(constant, type text)
#define BRAMBLE_EVENT_INBOX_TYPES(X)                                                                         \
    X(CMD_GET_INBOX, "EventInbox.CMD_GET_INBOX")                                                             \
    X(CMD_SET_INBOX, "EventInbox.CMD_SET_INBOX")                                                             \
    X(CMD_DELETE_INBOX, "EventInbox.CMD_DELETE_INBOX")                                                       \
    X(CMD_CHECK_INBOX, "EventInbox.CMD_CHECK_INBOX")                                                         \
    X(UPDATED, "EventInbox.UPDATED")

namespace bramble {

// The requests and whether to open the inbox. Not a plain value: requests have no plain form, so
// they travel as records.
struct EventInboxPayload {
    std::optional<std::vector<std::shared_ptr<VOInboxRequest>>> requests;
    // Kept as given: the flag reads true only for a value whose integer value is 1.
    platform::Value showInbox = false;
};

// Inbox requests and the notice of what the inbox holds. A clone holds its own payload over the
// same records.
class EventInbox : public RecordEvent<EventInbox, const EventInboxPayload> {
public:
    BRAMBLE_EVENT_INBOX_TYPES(BRAMBLE_NAMED_CONST)

    using RequestList = std::vector<std::shared_ptr<VOInboxRequest>>;
    using Payload = EventInboxPayload;

    EventInbox(std::string type, ObjectRef sender, std::optional<RequestList> requests = std::nullopt,
               platform::Value showInbox = false, bool bubbles = false, bool cancelable = false)
        : RecordEvent(std::move(type), sender,
                      std::make_shared<const Payload>(Payload{std::move(requests), std::move(showInbox)}),
                      bubbles, cancelable)
    {
    }

    // None unless given.
    const std::optional<RequestList>& requests() const { return payload().requests; }
    void setRequests(std::optional<RequestList> requests)
    {
        changeRecord([&](Payload& next) { next.requests = std::move(requests); });
    }

    bool showInbox() const { return payload().showInbox.toInt() == 1; }
    void setShowInbox(platform::Value showInbox)
    {
        changeRecord([&](Payload& next) { next.showInbox = std::move(showInbox); });
    }

    // The whole payload; an empty one when the data was replaced by something else.
    const Payload& payload() const { return recordOrEmpty(); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_INBOX_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_INBOX_TYPES
