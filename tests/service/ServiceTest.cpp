#include "Service.hpp"

#include "Crypto.hpp"
#include "SqliteStore.hpp"

#include "platform/core/Json.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <set>

namespace service_tests {

using cloudsvc::Service;
using platform::Value;
using platform::net::AmfBody;
using platform::net::AmfPacket;

namespace {

const std::string kSigning = std::string(200, 'S') + std::string(56, '9');
const std::string kTestStoreKey = "store-key-" + std::string(54, 'k');

// What the game's test store hands over for one purchase.
std::string receiptOf(const std::string& orderId, const std::string& productId = "com.example.coins")
{
    return platform::toJson(Value::object({{"orderId", orderId},
                                           {"productId", productId},
                                           {"purchaseToken", "token-" + orderId},
                                           {"purchaseTime", 1700000000123.0}}));
}

std::string signatureOf(const std::string& receipt)
{
    return cloudsvc::hmacSha256Hex(kTestStoreKey, receipt);
}

// The configuration's packs: one on sale on the phones, one soft and one hard on the web.
const char* const kStoreConfig =
    R"({"version":"0","testPayments":true,)"
    R"("iaps":"[{\"product_id\":\"com.example.coins\",\"soft\":100},{\"product_id\":\"com.example.bills\"}]",)"
    R"("FBCredits":[{"id":"web.coins","credits":2000,"type":1},{"id":"web.bills","credits":20,"type":2},)"
    R"({"id":"web.odd","credits":5,"type":3}]})";

// Three test people: 1001 is a friend of 1002 and 1003, who are not friends of each other.
std::string tokenOf(const std::string& id)
{
    return "token-" + id + "-" + std::string(32, id.back());
}

cloudsvc::SocialPeople socialPeople()
{
    Value people = Value::array();
    for (const char* id : {"1001", "1002", "1003"})
        people.push(Value::object({{"id", id},
                                   {"first_name", std::string("First") + id},
                                   {"last_name", std::string("Last") + id},
                                   {"email", std::string(id) + "@example.test"},
                                   {"locale", "en_GB"},
                                   {"token", tokenOf(id)}}));
    auto read = cloudsvc::SocialPeople::read(Value::object(
        {{"socialPeople", people}, {"socialFriends", Value::array({Value::array({"1001", "1002"}),
                                                                   Value::array({"1003", "1001"})})}}));
    EXPECT_TRUE(read) << read.error();
    return read ? read.value() : cloudsvc::SocialPeople();
}

struct Answer {
    bool ok = false;
    Value value;
    std::string code() const { return value["code"].asString(); }
    std::string description() const { return value["description"].asString(); }
};

struct Client {
    std::string cookie;
};

class ServiceTest : public ::testing::Test {
protected:
    ServiceTest()
    {
        auto made = cloudsvc::SqliteStore::make(dir.path() / "cloud.sqlite");
        store = std::move(made).value();
        EXPECT_TRUE(store->open());
        EXPECT_TRUE(store->putConfig(R"({"version":"0","FBCredits":[]})"));
        service = std::make_unique<Service>(
            *store, cloudsvc::ServiceOptions{kSigning, "CloudService", 3600, kTestStoreKey, socialPeople()},
            [this] { return now; }, [this](const std::string& line) { lines.push_back(line); });
    }

    static AmfPacket packetOf(const std::string& method, Value::Array args)
    {
        AmfPacket packet;
        packet.bodies.push_back(platform::net::amfCall(method, std::move(args), 1));
        return packet;
    }

    static Answer answerOf(const cloudsvc::Reply& reply)
    {
        if (reply.packet.bodies.size() != 1)
            return {};
        const AmfBody& body = reply.packet.bodies[0];
        EXPECT_EQ(platform::net::amfReplySequence(body), 1u);
        return {platform::net::isAmfResult(body), body.value};
    }

    // A call signed as the game signs it.
    Answer call(Client& client, const std::string& method, Value::Array args = {},
                const std::string& appid = "184")
    {
        return callFull(client, "CloudService." + method, std::move(args), appid);
    }
    Answer callFull(Client& client, const std::string& fullMethod, Value::Array args,
                    const std::string& appid = "184")
    {
        const std::string stamp = std::to_string(++t);
        return send(client, fullMethod, std::move(args), stamp, cloudsvc::sha1Hex(stamp + kSigning), appid);
    }

    Answer send(Client& client, const std::string& fullMethod, Value::Array args, const std::string& stamp,
                const std::string& h, const std::string& appid = "184")
    {
        cloudsvc::Reply reply = service->handle(cloudsvc::Request{appid, stamp, h, client.cookie},
                                                packetOf(fullMethod, std::move(args)));
        if (!reply.newCookie.empty())
            client.cookie = reply.newCookie;
        return answerOf(reply);
    }

    Client authenticated(const std::string& identity = "7")
    {
        Client client;
        Answer a = call(client, "authenticate", {"auid", identity});
        EXPECT_TRUE(a.ok) << platform::toJson(a.value);
        return client;
    }

    std::string auidOf(Client& client, const std::string& identity = "7")
    {
        return call(client, "authenticate", {"auid", identity}).value["auid"].asString();
    }

    // A client in a session of that test person's social account, and its account id.
    std::pair<Client, std::string> social(const std::string& id)
    {
        Client client;
        Answer a = call(client, "authenticate", {"facebook", id, tokenOf(id)});
        EXPECT_TRUE(a.ok) << platform::toJson(a.value);
        return {client, a.value["auid"].asString()};
    }

    testing_support::TempDir dir;
    std::unique_ptr<cloudsvc::Store> store;
    std::int64_t now = 1'700'000'000;
    std::int64_t t = 1'700'000'000'000;
    std::vector<std::string> lines;
    std::unique_ptr<Service> service;
};

TEST_F(ServiceTest, AForgedOrReplayedRequestIsRefusedAndChangesNothing)
{
    Client client;
    const std::string stamp = std::to_string(++t);
    const std::string good = cloudsvc::sha1Hex(stamp + kSigning);
    std::string upper = good;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::string t;
        std::string h;
    };
    const Case forged[] = {
        {"no h", stamp, ""},
        {"h of another string", stamp, cloudsvc::sha1Hex(stamp + "other")},
        {"upper-case h", stamp, upper},
        {"h of another t", std::to_string(t + 1), good},
        {"t not digits", stamp + "x", cloudsvc::sha1Hex(stamp + "x" + kSigning)},
        {"no t", "", cloudsvc::sha1Hex(kSigning)},
    };
    for (const Case& c : forged) {
        Answer a = send(client, "CloudService.authenticate", {"auid", "7"}, c.t, c.h);
        EXPECT_FALSE(a.ok) << c.name;
        EXPECT_EQ(a.value["level"].asString(), "error") << c.name;
        EXPECT_EQ(a.description(), "bad signature") << c.name;
    }
    EXPECT_FALSE(store->accountFor("x", "y").value() != 1) << "no account was made by a forged call";

    // The time stamp the forgeries carried is still good, once.
    EXPECT_TRUE(send(client, "CloudService.authenticate", {"auid", "7"}, stamp, good).ok);
    Answer replay = send(client, "CloudService.getConfig", {}, stamp, good);
    EXPECT_FALSE(replay.ok);
    EXPECT_EQ(replay.code(), "Request.Replayed");
    // A call sent beside others may arrive after a later one: taken once, unless far older.
    t += 10;
    EXPECT_TRUE(call(client, "getConfig").ok);
    const std::string earlier = std::to_string(t - 5);
    EXPECT_TRUE(
        send(client, "CloudService.getConfig", {}, earlier, cloudsvc::sha1Hex(earlier + kSigning)).ok);
    EXPECT_EQ(
        send(client, "CloudService.getConfig", {}, earlier, cloudsvc::sha1Hex(earlier + kSigning)).code(),
        "Request.Replayed");
    const std::string stale = std::to_string(t - 60'000);
    EXPECT_EQ(send(client, "CloudService.getConfig", {}, stale, cloudsvc::sha1Hex(stale + kSigning)).code(),
              "Request.Replayed");
    EXPECT_TRUE(call(client, "getConfig").ok);
}

TEST_F(ServiceTest, TheCookieNamesTheClientAndItsSessionExpires)
{
    Client client;
    EXPECT_EQ(call(client, "getConfig").description(), "not authenticated");
    ASSERT_EQ(client.cookie.size(), 64u);
    const std::string first = client.cookie;

    Answer auth = call(client, "authenticate", {"auid", "7"});
    ASSERT_TRUE(auth.ok);
    EXPECT_EQ(client.cookie, first) << "a valid cookie is kept";
    EXPECT_EQ(auth.value["auid"].asString(), "1");
    EXPECT_EQ(auth.value["expire"].asInt(), now + 3600);
    EXPECT_TRUE(call(client, "getConfig").ok);

    // Another client (no cookie, or a cookie that is not one of ours) has no session.
    Client stranger{"not-a-cookie"};
    EXPECT_EQ(call(stranger, "getConfig").description(), "not authenticated");
    EXPECT_NE(stranger.cookie, "not-a-cookie");
    EXPECT_NE(stranger.cookie, first);

    now += 3599;
    EXPECT_TRUE(call(client, "getConfig").ok);
    now += 1;
    EXPECT_EQ(call(client, "getConfig").description(), "session expired");
    EXPECT_TRUE(call(client, "authenticate", {"auid", "7"}).ok);
    EXPECT_TRUE(call(client, "getConfig").ok);
    // Only the cookie's digest is kept.
    EXPECT_TRUE(store->client(cloudsvc::sha256Hex(first)).value());
    EXPECT_FALSE(store->client(first).value());
}

TEST_F(ServiceTest, BadCallsAreRefusedWithAStatus)
{
    Client client = authenticated();
    struct Case {
        std::string method;
        Value::Array args;
        const char* description;
    };
    const Case cases[] = {
        {"CloudService.noSuchThing", {}, "unknown method"},
        {"OtherService.getConfig", {}, "unknown method"},
        {"getConfig", {}, "unknown method"},
        {"CloudService.authenticate", {1, 2}, "wrong arguments"},
        {"CloudService.authenticate", {"auid"}, "wrong arguments"},
        {"CloudService.checkSaveStatus", {"1", "2"}, "wrong arguments"},
        {"CloudService.checkSaveStatus", {1.5, 2}, "wrong arguments"},
        {"CloudService.checkSaveStatus", {1e12, 2}, "wrong arguments"},
        {"CloudService.pushData", {"not json", 1}, "the save is not a JSON object with a version"},
        {"CloudService.pushData", {"[1,2]", 1}, "the save is not a JSON object with a version"},
        {"CloudService.pushData",
         {Value::object({{"save", "x"}}), 1},
         "the save is not a JSON object with a version"},
        {"CloudService.setInbox", {"1", "{broken"}, "the message is not a JSON object for an account"},
        {"CloudService.setInbox",
         {"x1", "{\"type\":\"a\"}"},
         "the message is not a JSON object for an account"},
        {"CloudService.setInbox", {"1", "{\"value\":\"1\"}"}, "the message has no type"},
        {"CloudService.getInbox", {"../184"}, "wrong arguments"},
        {"CloudService.deleteInbox", {0}, "no message at that position"},
        {"CloudService.pullData", {}, "no save is stored"},
        {"CloudService.verifyInapp", {"ios", "", "sig"}, "empty receipt"},
        {"CloudService.verifyInapp", {"ios", nullptr, "sig"}, "wrong arguments"},
        {"CloudService.verifyInapp",
         {"ios", "receipt-data", "sig"},
         "the receipt's signature does not match"},
        {"CloudService.getExchangeRate", {"XYZ"}, "unknown currency"},
        {"CloudService.getAppleRates", {3}, "unknown currency"},
        {"CloudService.batch", {"[{"}, "the batch is not a JSON list"},
    };
    for (const Case& c : cases) {
        Answer a = callFull(client, c.method, c.args);
        EXPECT_FALSE(a.ok) << c.method << " " << c.description;
        EXPECT_EQ(a.value["level"].asString(), "error") << c.method;
        EXPECT_EQ(a.description(), c.description) << c.method;
    }
    EXPECT_FALSE(store->save(1).value()) << "nothing was stored";
    EXPECT_TRUE(store->inbox(1, "184").value().empty());
}

TEST_F(ServiceTest, TheSaveStatusFollowsTheStoredUserIdAndVersion)
{
    Client client = authenticated();
    EXPECT_EQ(call(client, "checkSaveStatus", {0, 0}).value.asString(), "PUSH") << "no save";
    Answer pushed = call(client, "pushData", {R"({"save":"A"})", 5});
    ASSERT_TRUE(pushed.ok) << platform::toJson(pushed.value);
    const std::int64_t ui = pushed.value["UI"].asInt();
    EXPECT_GT(ui, 0);
    EXPECT_EQ(pushed.value["V"].asInt(), 5);

    struct Case {
        std::int64_t ui;
        std::int32_t v;
        const char* status;
    };
    const Case cases[] = {
        {ui, 5, "SYNC"}, {ui, 6, "PUSH"}, {ui, 4, "PULL"}, {0, 5, "CONFLICT"}, {ui + 1, 9, "CONFLICT"},
        // A client with nothing of its own takes the stored save.
        {0, 0, "PULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(call(client, "checkSaveStatus", {c.ui, c.v}).value.asString(), c.status)
            << c.ui << " " << c.v;
}

TEST_F(ServiceTest, APushNeedsAGrantAndEveryWriteStartsALine)
{
    Client a = authenticated();
    // With no save stored the first push is taken at once.
    Answer first = call(a, "pushData", {R"({"save":"A1"})", 1});
    ASSERT_TRUE(first.ok);
    // In step after its own push: the next push is taken, under a user id of its own.
    Answer second = call(a, "pushData", {R"({"save":"A2"})", 2});
    ASSERT_TRUE(second.ok);
    const std::int32_t line = static_cast<std::int32_t>(second.value["UI"].asInt());
    EXPECT_NE(line, first.value["UI"].asInt());

    // A second device of the same account: no grant, no write.
    Client b;
    call(b, "authenticate", {"auid", "7"});
    Answer refused = call(b, "pushData", {R"({"save":"B"})", 9});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.code(), "Save.NotGranted");
    EXPECT_EQ(store->save(1).value()->envelope, R"({"save":"A2"})");

    // It learns it is behind, pulls the save with its pair, and writes on.
    EXPECT_EQ(call(b, "checkSaveStatus", {line, 1}).value.asString(), "PULL");
    EXPECT_FALSE(call(b, "pushData", {R"({"save":"B"})", 3}).ok) << "PULL grants no push";
    Answer pulled = call(b, "pullData");
    ASSERT_TRUE(pulled.ok);
    EXPECT_EQ(pulled.value["data"], Value::object({{"save", "A2"}}));
    EXPECT_EQ(pulled.value["UI"].asInt(), line);
    EXPECT_EQ(pulled.value["V"].asInt(), 2);
    Answer fromB = call(b, "pushData", {R"({"save":"B3"})", 3});
    ASSERT_TRUE(fromB.ok);
    const std::int32_t lineOfB = static_cast<std::int32_t>(fromB.value["UI"].asInt());
    EXPECT_NE(lineOfB, line);

    // The first device, unaware, wrote on from the same save: its status query meets a conflict
    // instead of a SYNC, though its version is the same as the stored one.
    EXPECT_EQ(call(a, "checkSaveStatus", {line, 3}).value.asString(), "CONFLICT");
    EXPECT_EQ(call(b, "checkSaveStatus", {lineOfB, 3}).value.asString(), "SYNC");
}

TEST_F(ServiceTest, AConflictStandsUntilResolvedEitherWay)
{
    Client a = authenticated();
    const std::int64_t line = call(a, "pushData", {R"({"save":"A"})", 4}).value["UI"].asInt();

    for (bool keepLocal : {true, false}) {
        Client fresh = authenticated();
        EXPECT_EQ(call(fresh, "checkSaveStatus", {0, 1}).value.asString(), "CONFLICT");
        EXPECT_FALSE(call(fresh, "pushData", {R"({"save":"F"})", 1}).ok);
        // The conflicting pull shows the cloud copy and leaves the conflict in place.
        ASSERT_TRUE(call(fresh, "pullData").ok);
        EXPECT_FALSE(call(fresh, "pushData", {R"({"save":"F"})", 1}).ok);

        EXPECT_TRUE(call(fresh, "resolveConflict").ok);
        if (keepLocal) {
            Answer pushed = call(fresh, "pushData", {R"({"save":"F"})", 1});
            ASSERT_TRUE(pushed.ok);
            EXPECT_NE(pushed.value["UI"].asInt(), line) << "the kept local copy starts a new line";
            EXPECT_EQ(pushed.value["V"].asInt(), 1);
            EXPECT_EQ(call(fresh, "checkSaveStatus", {pushed.value["UI"].toInt(), 1}).value.asString(),
                      "SYNC");
        } else {
            Answer pulled = call(fresh, "pullData");
            ASSERT_TRUE(pulled.ok);
            EXPECT_EQ(call(fresh, "checkSaveStatus", {pulled.value["UI"].toInt(), pulled.value["V"].toInt()})
                          .value.asString(),
                      "SYNC");
            EXPECT_TRUE(call(fresh, "pushData", {R"({"save":"G"})", pulled.value["V"].toInt() + 1}).ok);
        }
    }
    // resetVersion forgets the client's standing: its next write needs a status query again.
    Client b = authenticated();
    call(b, "checkSaveStatus", {0, 0});
    call(b, "resolveConflict");
    EXPECT_TRUE(call(b, "resetVersion").ok);
    EXPECT_EQ(call(b, "pushData", {R"({"save":"H"})", 50}).code(), "Save.NotGranted");
}

TEST_F(ServiceTest, TheEnvelopeIsStoredAndPulledUnchanged)
{
    Client client = authenticated();
    const std::string envelope =
        R"({"timestamp":1700000000,"index":3,"save":"XQAAgAD//+/8=","hash":"0a1b","hashVersion":"1.0.0","tmp_credits":null})";
    ASSERT_TRUE(call(client, "pushData", {envelope, 2}).ok);
    EXPECT_EQ(store->save(1).value()->envelope, envelope);
    Answer pulled = call(client, "pullData");
    ASSERT_TRUE(pulled.ok);
    EXPECT_EQ(pulled.value["data"], platform::parseJson(envelope).value());
    EXPECT_TRUE(pulled.value["data"].has("tmp_credits"));
}

TEST_F(ServiceTest, PendingCreditsRideOnePullAndNeverTheStoredSave)
{
    Client client = authenticated();
    const std::string envelope = R"({"save":"S","tmp_credits":null})";
    ASSERT_TRUE(call(client, "pushData", {envelope, 1}).ok);
    ASSERT_TRUE(store->addCredits(1, {120, 4}));

    Answer first = call(client, "pullData");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.value["data"]["tmp_credits"], Value::object({{"credits_1", 120}, {"credits_2", 0}}));
    EXPECT_EQ(first.value["data"]["save"].asString(), "S");
    EXPECT_EQ(store->save(1).value()->envelope, envelope);
    Answer second = call(client, "pullData");
    EXPECT_EQ(second.value["data"]["tmp_credits"], Value::object({{"credits_1", 0}, {"credits_2", 4}}))
        << "the hard amount rides the next pull";

    Answer again = call(client, "pullData");
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.value["data"]["tmp_credits"].isNull()) << "given once";
    EXPECT_TRUE(again.value["data"].has("tmp_credits"));

    // A conflicting pull only shows the cloud copy: the credits wait for a pull the game applies.
    ASSERT_TRUE(store->addCredits(1, {7, 0}));
    Client fresh = authenticated();
    EXPECT_EQ(call(fresh, "checkSaveStatus", {0, 1}).value.asString(), "CONFLICT");
    EXPECT_TRUE(call(fresh, "pullData").value["data"]["tmp_credits"].isNull());
    EXPECT_TRUE(call(fresh, "resolveConflict").ok);
    EXPECT_EQ(call(fresh, "pullData").value["data"]["tmp_credits"]["credits_1"].asInt(), 7);
}

TEST_F(ServiceTest, APullThatFailsKeepsThePendingCredits)
{
    Client client = authenticated();
    ASSERT_TRUE(store->putSave(1, cloudsvc::SaveRow{"{not json", 5, 1, now}, std::nullopt).value());
    ASSERT_TRUE(store->addCredits(1, {30, 2}));
    Answer damaged = call(client, "pullData");
    EXPECT_FALSE(damaged.ok);
    EXPECT_EQ(damaged.code(), "Save.Damaged");
    // Nor an envelope that is not an object: nowhere to put them.
    ASSERT_TRUE(store->putSave(1, cloudsvc::SaveRow{"[1,2]", 5, 2, now}, 1).value());
    EXPECT_TRUE(call(client, "pullData").ok);

    auto kept = store->takeCredits(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.value().soft, 30);
    EXPECT_EQ(kept.value().hard, 2);
}

TEST_F(ServiceTest, AnInboxMessageIsFromTheSendersSessionWhateverItSays)
{
    auto [sender, senderId] = social("1001");
    auto [friendClient, friendId] = social("1002");

    ASSERT_TRUE(call(sender, "setInbox",
                     {friendId,
                      R"({"from":")" + friendId + R"(", "type":"askforticket", "value":"1", "appid":"999"})"})
                    .ok);
    ASSERT_TRUE(call(sender, "setInbox", {friendId, R"({"type":"sendticket","value":"1"})"}).ok);
    ASSERT_TRUE(call(sender, "setInbox", {friendId, R"({"type":"ios","value":"1"})"}, "180").ok);

    Answer inbox = call(friendClient, "getInbox");
    ASSERT_TRUE(inbox.ok);
    ASSERT_EQ(inbox.value.size(), 2u);
    EXPECT_EQ(
        inbox.value.at(0),
        Value::object({{"from", senderId}, {"type", "askforticket"}, {"value", "1"}, {"appid", "184"}}));
    EXPECT_EQ(inbox.value.at(1)["type"].asString(), "sendticket");
    EXPECT_EQ(call(friendClient, "getInbox", {"180"}).value.size(), 1u);
    EXPECT_TRUE(call(sender, "getInbox").value.empty()) << "the sender's own inbox is empty";

    ASSERT_TRUE(call(friendClient, "deleteInbox", {0}).ok);
    inbox = call(friendClient, "getInbox");
    ASSERT_EQ(inbox.value.size(), 1u);
    EXPECT_EQ(inbox.value.at(0)["type"].asString(), "sendticket");
    EXPECT_TRUE(call(friendClient, "deleteInbox", {0, "180"}).ok);
    EXPECT_TRUE(call(friendClient, "getInbox", {"180"}).value.empty());
}

TEST_F(ServiceTest, EveryOtherRemoteNameAnswersTheShapeItsCallersRead)
{
    Client client = authenticated();
    struct Case {
        const char* method;
        Value::Array args;
        Value expected;
    };
    const Case cases[] = {
        {"setLocale", {"fr"}, true},
        {"getFriends", {tokenOf("1001"), "[\"auid\"]"}, Value::array()},
        {"sendNotification", {"2", "hello", "gift"}, true},
        {"sendOpenGraph", {tokenOf("1001"), "askfor", "ticket", "{\"title\":\"T\"}", 1}, true},
        {"setCRM", {Value::object({{"a", 1}})}, true},
        {"setNotificationToken", {"push-token"}, true},
        {"getExchangeRate", {"USD"}, 1.08},
        {"getExchangeRate", {"EUR"}, 1.0},
        {"getAppleRates", {"GBP"}, Value::object({{"apple_rate", 0.9}})},
        {"getConfig", {}, Value::object({{"version", "0"}, {"FBCredits", Value::array()}})},
    };
    for (const Case& c : cases) {
        Answer a = call(client, c.method, c.args);
        EXPECT_TRUE(a.ok) << c.method << " " << platform::toJson(a.value);
        EXPECT_EQ(a.value, c.expected) << c.method << " " << platform::toJson(a.value);
    }
    EXPECT_EQ(store->accountField(1, "locale").value(), std::optional<std::string>("fr"));
    EXPECT_EQ(store->accountField(1, "notificationToken").value(), std::optional<std::string>("push-token"));

    ASSERT_TRUE(store->putConfig(""));
    EXPECT_EQ(call(client, "getConfig").description(), "no configuration");
}

TEST_F(ServiceTest, ABatchRunsEachCallAsIfAloneAndEmptiesTheFailingOnes)
{
    Client client = authenticated();
    const std::string batch = R"([
        {"id": 4, "method": "CloudService.getExchangeRate", "params": ["USD"]},
        {"id": 5, "method": "CloudService.getExchangeRate", "params": ["XYZ"]},
        {"id": 6, "method": "CloudService.checkSaveStatus", "params": [0, 0]},
        {"id": 7, "method": "CloudService.batch", "params": ["[]"]},
        {"id": 8, "method": "CloudService.nothing", "params": []},
        {"id": 9, "method": "CloudService.pushData", "params": ["{\"save\":\"Z\"}", 2]}
    ])";
    Answer a = call(client, "batch", {batch});
    ASSERT_TRUE(a.ok) << platform::toJson(a.value);
    ASSERT_EQ(a.value.size(), 6u);
    std::vector<std::int64_t> ids;
    for (const Value& entry : a.value.items())
        ids.push_back(entry["id"].asInt());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(a.value.at(0)["results"], Value(1.08));
    EXPECT_TRUE(a.value.at(1)["results"].isNull());
    EXPECT_EQ(a.value.at(2)["results"].asString(), "PUSH");
    EXPECT_TRUE(a.value.at(3)["results"].isNull());
    EXPECT_TRUE(a.value.at(4)["results"].isNull());
    EXPECT_EQ(a.value.at(5)["results"]["V"].asInt(), 2);
    EXPECT_EQ(store->save(1).value()->envelope, R"({"save":"Z"})");

    // Without a session the batch itself is refused.
    Client stranger;
    EXPECT_EQ(call(stranger, "batch", {batch}).description(), "not authenticated");
}

TEST_F(ServiceTest, AReceiptIsTakenOnlySignedByTheTestStoreForAProductOnSaleAndOnce)
{
    ASSERT_TRUE(store->putConfig(kStoreConfig));
    Client client = authenticated();
    const std::string good = receiptOf("GPA.1");
    std::string badSignature = signatureOf(good);
    badSignature.back() = badSignature.back() == '0' ? '1' : '0';
    std::string upper = signatureOf(good);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string altered = good;
    altered.replace(altered.find("GPA.1"), 5, "GPA.9");
    const std::string notJson = "orderId=GPA.2";
    const std::string noToken = R"({"orderId":"GPA.3","productId":"com.example.coins","purchaseTime":1})";
    const std::string numbered =
        R"({"orderId":42,"productId":"com.example.bills","purchaseToken":"t","purchaseTime":1})";
    struct Case {
        const char* name;
        std::string receipt;
        Value signature;
        const char* refusal; // "" : accepted
    };
    const Case cases[] = {
        {"good", good, signatureOf(good), ""},
        {"unsigned", receiptOf("GPA.4"), "", "unsigned receipt"},
        {"no signature at all", receiptOf("GPA.4"), nullptr, "unsigned receipt"},
        {"altered receipt", altered, signatureOf(good), "the receipt's signature does not match"},
        {"altered signature", receiptOf("GPA.4"), badSignature, "the receipt's signature does not match"},
        {"upper-case signature", good, upper, "the receipt's signature does not match"},
        {"signed with another key", receiptOf("GPA.4"), cloudsvc::hmacSha256Hex("other", receiptOf("GPA.4")),
         "the receipt's signature does not match"},
        {"not JSON", notJson, signatureOf(notJson), "the receipt is not a store receipt"},
        {"no purchase token", noToken, signatureOf(noToken), "the receipt is not a store receipt"},
        {"unknown product", receiptOf("GPA.5", "com.example.gems"),
         signatureOf(receiptOf("GPA.5", "com.example.gems")), "the product is not sold"},
        {"replay", good, signatureOf(good), "receipt already used by this account"},
        {"a number as order id", numbered, signatureOf(numbered), ""},
        {"the refused ones left their order ids free", receiptOf("GPA.4"), signatureOf(receiptOf("GPA.4")),
         ""},
    };
    for (const Case& c : cases) {
        Answer a = call(client, "verifyInapp", {"android", c.receipt, c.signature});
        if (*c.refusal == 0) {
            EXPECT_TRUE(a.ok) << c.name << " " << platform::toJson(a.value);
            EXPECT_EQ(a.value, Value::object({{"valid", true}})) << c.name;
        } else {
            EXPECT_FALSE(a.ok) << c.name;
            EXPECT_EQ(a.value["level"].asString(), "error") << c.name;
            EXPECT_EQ(a.description(), c.refusal) << c.name;
        }
    }
    // The account that used it hears so apart (the game asks again when the first answer was
    // lost); another account cannot take the receipt again either, and hears only a refusal.
    EXPECT_EQ(call(client, "verifyInapp", {"android", good, signatureOf(good)}).code(), "Receipt.Used");
    Client other = authenticated("8");
    Answer stranger = call(other, "verifyInapp", {"ios", good, signatureOf(good)});
    EXPECT_EQ(stranger.description(), "receipt already used");
    EXPECT_EQ(stranger.code(), "Receipt.Refused");
    EXPECT_FALSE(store->takeOrder("GPA.1", 2).value()) << "kept in the store";

    // A service without the key takes no receipt at all.
    Service keyless(
        *store, cloudsvc::ServiceOptions{kSigning, "CloudService", 3600, "", {}}, [this] { return now; },
        [](const std::string&) {});
    const std::string fresh = receiptOf("GPA.6");
    const std::string stamp = std::to_string(++t);
    cloudsvc::Reply reply =
        keyless.handle(cloudsvc::Request{"184", stamp, cloudsvc::sha1Hex(stamp + kSigning), client.cookie},
                       packetOf("CloudService.verifyInapp", {"android", fresh, signatureOf(fresh)}));
    EXPECT_EQ(answerOf(reply).description(), "the receipt's signature does not match");
}

TEST_F(ServiceTest, ATestPaymentLeavesThePacksCreditsForOnePull)
{
    Client stranger;
    EXPECT_EQ(call(stranger, "confirmTestPayment", {"web.coins"}).description(), "not authenticated");
    Client client = authenticated();
    EXPECT_EQ(call(client, "confirmTestPayment", {"web.coins"}).description(), "test payments are off")
        << "not in the configuration";
    ASSERT_TRUE(store->putConfig(kStoreConfig));
    ASSERT_TRUE(call(client, "pushData", {R"({"save":"S","tmp_credits":null})", 1}).ok);

    struct Case {
        Value product;
        const char* refusal;
    };
    const Case refusals[] = {
        {"web.gems", "unknown product"},
        {"com.example.coins", "unknown product"},
        {"web.odd", "the product gives no credits"},
        {"", "wrong arguments"},
        {7, "wrong arguments"},
    };
    for (const Case& c : refusals)
        EXPECT_EQ(call(client, "confirmTestPayment", {c.product}).description(), c.refusal)
            << platform::toJson(c.product);
    EXPECT_TRUE(store->takeCredits(1).value().empty()) << "a refusal credits nothing";

    Answer paid = call(client, "confirmTestPayment", {"web.coins"});
    EXPECT_TRUE(paid.ok) << platform::toJson(paid.value);
    EXPECT_TRUE(call(client, "confirmTestPayment", {"web.bills"}).ok);
    // The game takes the soft amount or else the hard one from a pull: the hard waits for the next.
    Answer pulled = call(client, "pullData");
    EXPECT_EQ(pulled.value["data"]["tmp_credits"], Value::object({{"credits_1", 2000}, {"credits_2", 0}}));
    EXPECT_EQ(call(client, "pullData").value["data"]["tmp_credits"],
              Value::object({{"credits_1", 0}, {"credits_2", 20}}));
    EXPECT_TRUE(call(client, "pullData").value["data"]["tmp_credits"].isNull()) << "once";

    std::string off = kStoreConfig;
    off.replace(off.find("\"testPayments\":true"), 19, "\"testPayments\":1");
    ASSERT_TRUE(store->putConfig(off));
    EXPECT_EQ(call(client, "confirmTestPayment", {"web.coins"}).description(), "test payments are off")
        << "only a true switches them on";
}

TEST_F(ServiceTest, OneLinePerCallAndNoSecretInAny)
{
    Client client = authenticated();
    const std::string envelope = R"({"save":"SECRET-ENVELOPE"})";
    call(client, "pushData", {envelope, 1});
    call(client, "setInbox", {"1", R"({"type":"MESSAGE-BODY"})"});
    call(client, "setNotificationToken", {"PUSH-TOKEN"});
    call(client, "getExchangeRate", {"XYZ"});
    call(client, "verifyInapp", {"android", "RECEIPT-TEXT", signatureOf("RECEIPT-TEXT")});
    call(client, "sendOpenGraph", {tokenOf("1002"), "askfor", "ticket", R"({"title":"STORY-TITLE"})", 0});
    const std::string stamp = std::to_string(++t);
    send(client, "CloudService.getConfig", {}, stamp, cloudsvc::sha1Hex(stamp + "forged"));

    // The authenticate, six calls, the forgery, and no other line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[1].find("CloudService.pushData 1 ok"), std::string::npos) << lines[1];
    EXPECT_NE(lines[4].find("CloudService.getExchangeRate 1 refused: unknown currency"), std::string::npos)
        << lines[4];
    EXPECT_NE(lines[6].find("CloudService.sendOpenGraph 1 ok (story askfor)"), std::string::npos) << lines[6];
    EXPECT_NE(lines[7].find("CloudService.getConfig - refused: bad signature"), std::string::npos)
        << lines[7];
    EXPECT_EQ(lines[0].rfind("2023-11-14T22:13:20Z ", 0), 0u) << lines[0];
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.ends_with("ms")) << line;
        for (const std::string& secret :
             {kSigning, kTestStoreKey, signatureOf("RECEIPT-TEXT"), std::string("RECEIPT-TEXT"),
              client.cookie, std::string("SECRET-ENVELOPE"), std::string("MESSAGE-BODY"),
              std::string("PUSH-TOKEN"), tokenOf("1002"), std::string("STORY-TITLE"),
              cloudsvc::sha1Hex(stamp + kSigning)})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(ServiceTest, ASocialSessionOpensOnlyWithAGoodTokenOfThatPerson)
{
    // Tokens the social network issued, kept by the store as a second process would find them.
    const std::string live(64, 'a'), expired(64, 'b'), revoked(64, 'c');
    ASSERT_TRUE(store->addSocialToken({cloudsvc::SocialTokens::keyOf(live), "1002", now + 60}, {"public_profile"}));
    ASSERT_TRUE(store->addSocialToken({cloudsvc::SocialTokens::keyOf(expired), "1002", now}, {"public_profile"}));
    ASSERT_TRUE(store->addSocialToken({cloudsvc::SocialTokens::keyOf(revoked), "1002", now + 60}, {}));
    ASSERT_TRUE(store->revokeSocialToken(cloudsvc::SocialTokens::keyOf(revoked)));
    struct Case {
        const char* name;
        Value::Array args;
        bool opens;
    };
    const Case cases[] = {
        {"the test token", {"facebook", "1002", tokenOf("1002")}, true},
        {"an issued token", {"facebook", "1002", live}, true},
        {"no token", {"facebook", "1002"}, false},
        {"an empty token", {"facebook", "1002", ""}, false},
        {"a token of another person", {"facebook", "1002", tokenOf("1001")}, false},
        {"a wrong token", {"facebook", "1002", tokenOf("1002") + "x"}, false},
        {"an expired token", {"facebook", "1002", expired}, false},
        {"a revoked token", {"facebook", "1002", revoked}, false},
        {"a token that is not a text", {"facebook", "1002", 7}, false},
        {"a person not configured", {"facebook", "1009", tokenOf("1009")}, false},
        {"another kind needs none", {"auid", "1002"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Client client;
        Answer a = call(client, "authenticate", c.args);
        EXPECT_EQ(a.ok, c.opens) << platform::toJson(a.value);
        if (!c.opens) {
            EXPECT_EQ(a.code(), "Session.Refused");
            EXPECT_EQ(call(client, "getConfig").description(), "not authenticated") << "no session";
        }
    }
    EXPECT_EQ(store->findAccount("facebook", "1009").value(), std::nullopt) << "a refusal makes no account";
}

TEST_F(ServiceTest, FriendsAreThoseOfTheTokensPersonWhoHaveASocialAccount)
{
    auto friendsOf = [&](Client& client, const std::string& token) {
        return call(client, "getFriends", {token, "[\"auid\"]"});
    };
    auto [ada, adaId] = social("1001");
    EXPECT_EQ(friendsOf(ada, tokenOf("1001")).value, Value::array()) << "no friend plays yet";
    auto [basile, basileId] = social("1002");
    const Value basileEntry = Value::object(
        {{"facebook", Value::object({{"nid", "1002"}, {"firstname", "First1002"}, {"lastname", "Last1002"}})},
         {"data", Value::object({{"auid", basileId}})}});
    EXPECT_EQ(friendsOf(ada, tokenOf("1001")).value, Value::array({basileEntry}));
    // An account of another kind with the same id is no social account.
    authenticated("1003");
    EXPECT_EQ(friendsOf(ada, tokenOf("1001")).value.size(), 1u);
    auto [carmen, carmenId] = social("1003");
    const Value both = friendsOf(ada, tokenOf("1001")).value;
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both.at(0), basileEntry) << "in the configuration's order";
    EXPECT_EQ(both.at(1)["data"]["auid"].asString(), carmenId);
    EXPECT_EQ(friendsOf(basile, tokenOf("1002")).value.size(), 1u) << "1002 and 1003 are no friends";

    for (const std::string& bad : {std::string(), std::string("token"), tokenOf("1001") + "x"}) {
        Answer refused = friendsOf(ada, bad);
        EXPECT_FALSE(refused.ok) << bad;
        EXPECT_EQ(refused.code(), "Social.Token");
    }
}

TEST_F(ServiceTest, AnInboxMessageGoesOnlyBetweenFriends)
{
    auto [ada, adaId] = social("1001");
    auto [basile, basileId] = social("1002");
    auto [carmen, carmenId] = social("1003");
    Client device = authenticated("device");
    const std::string deviceId = auidOf(device, "device");
    const std::string gift = R"({"type":"sendticket","value":"1"})";
    struct Case {
        const char* name;
        Client* from;
        std::string to;
        bool sent;
    };
    const Case cases[] = {
        {"friends", &ada, basileId, true},
        {"friends, the other way", &carmen, adaId, true},
        {"not friends", &basile, carmenId, false},
        {"to oneself", &ada, adaId, false},
        {"from a device account", &device, basileId, false},
        {"to a device account", &ada, deviceId, false},
        {"to no account", &ada, "999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer a = call(*c.from, "setInbox", {c.to, gift});
        EXPECT_EQ(a.ok, c.sent) << platform::toJson(a.value);
        if (!c.sent) {
            EXPECT_EQ(a.code(), "Inbox.NotFriend");
        }
    }
    EXPECT_EQ(call(basile, "getInbox").value.size(), 1u);
    EXPECT_EQ(call(ada, "getInbox").value.size(), 1u);
    EXPECT_TRUE(call(carmen, "getInbox").value.empty()) << "nothing of a refusal is stored";
    EXPECT_TRUE(call(device, "getInbox").value.empty());
}

TEST_F(ServiceTest, AStoryIsRecordedForTheTokensPersonAndABadTokenRefused)
{
    Client client = authenticated();
    const std::string story =
        R"({"title":"I won","description":"A race","image":"http://x/i.png","link":"http://x/l","extra":1})";
    ASSERT_TRUE(call(client, "sendOpenGraph", {tokenOf("1003"), "win", "race", story, 1}).ok);
    ASSERT_TRUE(call(client, "sendOpenGraph", {tokenOf("1001"), "askfor", "ticket", R"({"title":7})", false}).ok);
    EXPECT_EQ(call(client, "sendOpenGraph", {"bad", "win", "race", story, 1}).code(), "Social.Token");
    EXPECT_EQ(call(client, "sendOpenGraph", {tokenOf("1001"), "win", "race", "[1]", 1}).description(),
              "wrong arguments");
    auto records = store->socialRecords("stories").value();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(platform::parseJson(records[0].json).value(),
              Value::object({{"person", "1003"}, {"action", "win"}, {"object", "race"}, {"title", "I won"},
                             {"description", "A race"}, {"image", "http://x/i.png"}, {"link", "http://x/l"},
                             {"explicit", true}}));
    const Value second = platform::parseJson(records[1].json).value();
    EXPECT_EQ(second["person"].asString(), "1001");
    EXPECT_EQ(second["title"].asString(), "") << "a title that is no text is left out";
    EXPECT_FALSE(second["explicit"].asBool());
    EXPECT_EQ(records[1].json.find(tokenOf("1001")), std::string::npos) << "no token is recorded";
}

} // namespace

} // namespace service_tests
