#include "controllers/commands/inbox/InboxMessages.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/ModelFriends.hpp"
#include "platform/core/Json.hpp"

#include <cstdint>

namespace bramble {

std::string inboxMessage(const std::string& from, const std::string& type, const std::string& appid)
{
    const auto member = [](const char* key, const std::string& text) {
        return platform::toJson(platform::Value(key)) + ":" + platform::toJson(platform::Value(text));
    };
    return "{" + member("from", from) + ", " + member("type", type) + ", " + member("value", "1") + ", " +
           member("appid", appid) + "}";
}

std::shared_ptr<VOFriend> knownSender(const ModelFriends& friends, const std::string& aid)
{
    if (aid.empty())
        return nullptr;
    return friends.getFriendByAid(aid, true);
}

std::vector<std::shared_ptr<VOInboxRequest>>
readInboxAnswer(const platform::Value& answer, const std::string& appid, const ModelFriends& friends)
{
    std::vector<std::shared_ptr<VOInboxRequest>> requests;
    if (answer.isNullish())
        return requests;
    if (!answer.isArray()) {
        Log::w("Warning : inbox -> the cloud's inbox answer is no list; it is passed over");
        return requests;
    }
    for (std::size_t position = 0; position < answer.size(); ++position) {
        const platform::Value& entry = answer.at(position);
        if (!entry.isObject() || entry["from"].isNullish() || entry["type"].isNullish())
            continue;
        auto sender = knownSender(friends, entry["from"].toText());
        if (!sender)
            continue;
        auto request = std::make_shared<VOInboxRequest>();
        request->setIndex(static_cast<std::int32_t>(position));
        request->setFrom(std::move(sender));
        request->setType(entry["type"].toText());
        // The position counts in the list of the id read, so the deletion goes there too, whatever
        // inbox the sender's message names: another id would delete some other message and leave
        // this one to be accepted again.
        request->setAppid(appid);
        requests.push_back(std::move(request));
    }
    return requests;
}

} // namespace bramble
