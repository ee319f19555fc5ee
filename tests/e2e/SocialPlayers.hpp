#pragma once

#include "fw/tools/net/services/AMFCloudService.hpp"
#include "models/ModelCloud.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Runtime.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/encodeCloudData.hpp"

#include "e2e/CloudServiceProcess.hpp"
#include "e2e/LoopSave.hpp"
#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace e2e {

// A test person's own cloud client, beside the game: it opens that person's account (made on
// first use), stores a save for it and reads back what the game left there. One at a time.
class SocialCloudClient {
public:
    using Callback = bramble::AMFCloudService::Callback;

    SocialCloudClient(const CloudServiceProcess& service, const std::string& person)
        : _client(bramble::AMFCloudService::Options{kTestCloudSigning, 10})
    {
        _client.connect(service.gateway());
        _open = call([&](Callback done, Callback failed) {
                    _client.authenticate(bramble::ModelCloud::DEVICE_FACEBOOK, person, done, failed,
                                         testSocialToken(person));
                }).has_value();
        EXPECT_TRUE(_open) << "no session for " << person;
    }

    bool open() const { return _open; }

    // The save object stored as the game pushes it; the service answers PULL to the next web
    // start, which keeps no save of its own.
    bool push(const platform::Value& save)
    {
        const auto status = call([&](Callback done, Callback failed) { _client.checkSaveStatus(0, 0, done, failed); });
        if (!status || status->asString() != "PUSH")
            return false;
        const std::string envelope = platform::toJson(bramble::encodeCloudData(save));
        return call([&](Callback done, Callback failed) {
                   _client.pushData(envelope, static_cast<std::int32_t>(save.get("v").asInt()), done, failed);
               }).has_value();
    }

    // The player record of the stored save, null when none is stored or it cannot be read.
    platform::Value player()
    {
        const auto answer = call([&](Callback done, Callback failed) { _client.pullData(done, failed); });
        if (!answer)
            return {};
        const auto save = bramble::decodeCloudData(answer->get("data"));
        EXPECT_TRUE(save) << platform::toJson(*answer);
        const platform::Value users = save ? save.value().get("users") : platform::Value();
        return users.isArray() && !users.items().empty() ? users.items().front() : platform::Value();
    }

    // The messages waiting in this person's inbox of the web build.
    platform::Value inbox()
    {
        const auto answer = call([&](Callback done, Callback failed) { _client.getInbox(done, failed); });
        return answer ? *answer : platform::Value();
    }

private:
    std::optional<platform::Value> call(const std::function<void(Callback, Callback)>& send)
    {
        std::optional<platform::Value> answer;
        bool ended = false;
        send([&](const platform::Value& got) { answer = got, ended = true; },
             [&](const platform::Value&) { ended = true; });
        EXPECT_TRUE(testing_support::driveUntil(_runtime, [&] {
            _client.waitForActivity(5);
            return ended;
        }));
        return answer;
    }

    platform::Runtime _runtime;
    bramble::AMFCloudService _client;
    bool _open = false;
};

// The prepared save, as a player below the tickets cap by `missing` has it: the refill's clock
// starts now, so none comes back during a test.
inline platform::Value saveShortOfTickets(int missing)
{
    platform::Value save = readSave(preparedSave());
    platform::Value users = platform::Value::array();
    for (platform::Value user : save.get("users").items()) {
        user.set("ticketsCount", platform::Value(user.get("maxTickets").asInt() - missing));
        user.set("tsTicket", platform::Value(static_cast<std::int64_t>(std::time(nullptr))));
        users.push(user);
    }
    save.set("users", users);
    return save;
}

// A web player who has finished the tutorial: the web build keeps no save of its own, so the new
// player's game of tutorialDoneSave() is stored in the person's account, for the next web start
// to pull. Made ready in the parent first (tutorialDoneSave()); reading it settles the process's
// device facts as a desktop's, so call this in a child of its own when the game then plays
// in-process.
inline bool storeTutorialDone(const CloudServiceProcess& service, const std::string& person)
{
    // Made before the client's runtime exists: the first use prepares it in a child game.
    const platform::Value save = readSave(tutorialDoneSave());
    return SocialCloudClient(service, person).push(save);
}

// What the social network recorded of one kind ("requests", "stories" or "likes"), oldest first.
inline platform::Value socialRecords(const CloudServiceProcess& service, const std::string& kind)
{
    httplib::Client client("127.0.0.1", service.port());
    auto answer = client.Post("/social/records", platform::toJson(platform::Value::object({{"kind", kind}})),
                              "application/json");
    if (!answer || answer->status != 200)
        return {};
    auto parsed = platform::parseJson(answer->body);
    return parsed ? parsed.value().get("data") : platform::Value();
}

} // namespace e2e
