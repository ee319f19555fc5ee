#pragma once

#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class ModelFriends;

// The kinds and parts of the ticket requests between friends.
namespace InboxKinds {
inline constexpr const char* ACTION_ASK_FOR = "askfor";
inline constexpr const char* ACTION_SEND = "send";
inline constexpr const char* OBJECT_TICKET = "ticket";
inline constexpr const char* ASK_FOR_TICKET = "askforticket";
inline constexpr const char* SEND_TICKET = "sendticket";
} // namespace InboxKinds

// The cloud inbox message of a request: {"from":"…", "type":"…", "value":"1", "appid":"…"}.
// The receivers' readers expect exactly this layout (a comma and one blank between members), so
// it is laid out by hand, but each text goes through the JSON writer: quotes, backslashes and
// control characters in an id come out escaped and cannot change the message.
std::string inboxMessage(const std::string& from, const std::string& type, const std::string& appid);

// A copy of the friend whose cloud id is aid; none for an empty id, which would otherwise find
// the friends without a cloud id (the farmer among them), who can send nothing.
std::shared_ptr<VOFriend> knownSender(const ModelFriends& friends, const std::string& aid);

// The requests of one inbox answer of the cloud, read under that application id. Each entry
// keeps its position in the answer, taken or not; an entry is taken when its "from" and "type"
// are there and the sender is a known friend. Every request names the inbox read, where its
// position counts. An answer that is no list gives nothing.
std::vector<std::shared_ptr<VOInboxRequest>>
readInboxAnswer(const platform::Value& answer, const std::string& appid, const ModelFriends& friends);

} // namespace bramble
