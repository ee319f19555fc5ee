// The local social network of the real bramble-cloud over HTTP, and the cloud's remote calls that
// go by its people: tokens, friends, requests, stories and avatars.

#include "e2e/CloudServiceProcess.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "platform/core/Json.hpp"
#include "platform/display/PngDecoder.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"
#include "support/PgCluster.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace {

using bramble::AMFCloudService;
using e2e::CloudServiceProcess;
using e2e::testSocialToken;
using platform::Value;

// One answer of the service. With no HTTP answer at all the status stays 0, so a status check
// fails cleanly. The body is null too when the text is not JSON, while raw keeps the text as it
// came, for searches and failure messages.
struct Http {
    int status = 0;
    Value body;
    std::string raw;
};

// Sends the body exactly as given, which lets a test post broken JSON. The client is made anew for
// the call, so no connection is carried over from one request to the next.
Http post(const CloudServiceProcess& service, const std::string& name, const std::string& body)
{
    httplib::Client client("127.0.0.1", service.port());
    auto answer = client.Post(("/social/" + name).c_str(), body, "application/json");
    if (!answer)
        return {};
    // A body that does not parse is no failure here: the status and the raw text are still
    // returned, with a null body.
    auto parsed = platform::parseJson(answer->body);
    return {answer->status, parsed ? parsed.value() : Value(), answer->body};
}

// A bare literal could become either a std::string, sent as raw JSON, or a Value, sent as a quoted
// JSON string. Deleting the exact match makes the caller say which, as the malformed logout below
// does by wrapping its text in std::string.
Http post(const CloudServiceProcess& service, const std::string& name, const char* body) = delete;

Http post(const CloudServiceProcess& service, const std::string& name, const Value& body)
{
    return post(service, name, platform::toJson(body));
}

// Builds the body of a "graph" call. The HTTP request is a POST in any case; the method here is
// the one the graph call itself is to have, carried as a field. Without parameters the key is
// still there, with null.
Value graph(const std::string& token, const std::string& path, const std::string& method = "GET",
            Value parameters = nullptr)
{
    return Value::object({{"accessToken", token}, {"path", path}, {"method", method}, {"parameters", parameters}});
}

// Takes one field of the items in list order, so comparing the result checks the order as well as
// the members. The key is given for lists without ids, such as the permissions.
std::vector<std::string> idsOf(const Value& data, const char* key = "id")
{
    std::vector<std::string> ids;
    for (const Value& item : data.items())
        ids.push_back(item[key].asString());
    return ids;
}

// One service runs through the whole test and its records add up, so the order matters: one like
// and two requests are accepted, then come the refusals, and the counts afterwards show that the
// refusals added nothing. The log is read last, once the process has stopped.
TEST(SocialServiceRun, ThePathsAnswerAsDocumentedAndRefuseWhatIsMalformed)
{
    CloudServiceProcess service;
    ASSERT_GT(service.port(), 0);

    const Http people = post(service, "people", Value::object());
    ASSERT_EQ(people.status, 200) << people.raw;
    EXPECT_EQ(idsOf(people.body["data"]), (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
    EXPECT_EQ(people.body["data"].at(0)["picture"].asString(), "/social/avatar/1001.png");
    // The whole answer is searched rather than one field, so the word fails the check wherever it
    // stands, as a key or in a value.
    EXPECT_EQ(people.raw.find("token"), std::string::npos) << "no tokens in the chooser's list";

    const Http login = post(service, "login", Value::object({{"person", "1001"},
                                                              {"permissions", Value::array({"public_profile", "user_friends"})}}));
    ASSERT_EQ(login.status, 200) << login.raw;
    const std::string token = login.body["accessToken"].asString();
    EXPECT_EQ(token.size(), 64u);
    // The expiry is in seconds since the epoch, so it compares directly with std::time on the same
    // machine.
    EXPECT_GT(login.body["expires"].asInt(), static_cast<std::int64_t>(std::time(nullptr)));
    EXPECT_EQ(login.body["granted"], Value::array({"public_profile", "user_friends"}));

    const Value me = post(service, "graph", graph(token, "me")).body;
    // The profile is compared as a whole object: a field too many fails just as a missing one
    // does.
    EXPECT_EQ(me, Value::object({{"id", "1001"}, {"first_name", "Ada"}, {"last_name", "Thornfield"},
                                 {"name", "Ada Thornfield"}, {"email", "ada.thornfield@example.test"},
                                 {"locale", "en_GB"}}));
    // Asked with the test token of 1002, not the token issued to 1001, so the list must leave out
    // 1002 and hold the other three.
    const Value friends = post(service, "graph", graph(testSocialToken("1002"), "me/friends")).body;
    EXPECT_EQ(idsOf(friends["data"]), (std::vector<std::string>{"1001", "1003", "1004"}));
    EXPECT_EQ(friends["data"].at(0)["name"].asString(), "Ada Thornfield");
    EXPECT_EQ(idsOf(post(service, "graph", graph(token, "me/permissions")).body["data"], "permission"),
              (std::vector<std::string>{"public_profile", "user_friends"}));
    // New permissions are added to those the token already has: two from the login and one more
    // make three, the earlier ones first.
    EXPECT_EQ(post(service, "permissions",
                   Value::object({{"accessToken", token}, {"permissions", Value::array({"publish_actions"})}}))
                  .body["granted"],
              Value::array({"public_profile", "user_friends", "publish_actions"}));

    const Http like = post(service, "graph", graph(token, "me/og.likes", "POST", Value::object({{"object", "http://x/o"}})));
    EXPECT_EQ(like.status, 200) << like.raw;
    // The recipients go in as one comma-separated text and come back as a list: "1002,1003"
    // becomes ["1002", "1003"]. The refusals below also try the list form.
    const Http request = post(service, "dialog",
                              Value::object({{"accessToken", token},
                                             {"method", "apprequests"},
                                             {"parameters", Value::object({{"to", "1002,1003"},
                                                                           {"message", "A ticket?"},
                                                                           {"title", "Tickets"},
                                                                           {"action_type", "askfor"},
                                                                           {"object_id", "77"},
                                                                           {"object_type", "ticket"},
                                                                           {"frictionless", "1"}})}}));
    ASSERT_EQ(request.status, 200) << request.raw;
    EXPECT_EQ(request.body["to"], Value::array({"1002", "1003"}));
    // Leaving out "to" is allowed and gives an empty list. This becomes the second recorded
    // request.
    const Http invitation = post(service, "dialog", Value::object({{"accessToken", token}, {"method", "apprequests"},
                                                                   {"parameters", Value::object({{"message", "Play"}})}}));
    EXPECT_EQ(invitation.body["to"], Value::array()) << invitation.raw;

    // The refusals: each an error object, and nothing recorded by any of them.
    const std::string big = R"({"person":"1001","pad":")" + std::string(70'000, 'p') + "\"}";
    // One bad call and the answer it must get. The body is raw text because some rows are not
    // valid JSON and could not be built as a Value; the status is that of HTTP, the code the one
    // inside the error object.
    struct Refusal {
        const char* name;
        const char* path;
        std::string body;
        int status;
        int code;
    };
    // The rows about graph paths and dialogs carry the valid token, so what gets refused is the
    // rest of the body and not the login. The oversized row is sound JSON whose 70,000 bytes of
    // padding exceed 65,536. Among the recipients "1002,9999" the first is good, yet the whole
    // request must be refused. Statuses and codes go together: 404 with 803, 401 with 190, 400 and
    // 413 with 100.
    const Refusal refusals[] = {
        {"an unknown person", "login", R"({"person":"1009"})", 404, 803},
        {"a person that is a number", "login", R"({"person":1001})", 400, 100},
        {"permissions that are no list", "login", R"({"person":"1001","permissions":"all"})", 400, 100},
        {"a permission with odd letters", "login", R"({"person":"1001","permissions":["a b"]})", 400, 100},
        {"JSON that does not parse", "login", R"({"person":)", 400, 100},
        {"a body that is no object", "graph", "[1]", 400, 100},
        {"a body over 64 KB", "login", big, 413, 100},
        {"a bad token", "graph", platform::toJson(graph("not-a-token", "me")), 401, 190},
        {"no token", "graph", R"({"path":"me"})", 401, 190},
        {"an unknown graph path", "graph", platform::toJson(graph(token, "me/feed")), 400, 100},
        {"a path that is no text", "graph", R"({"accessToken":")" + token + R"(","path":5})", 400, 100},
        {"a POST of the profile", "graph", platform::toJson(graph(token, "me", "POST")), 400, 100},
        {"a GET of a like", "graph", platform::toJson(graph(token, "me/og.likes")), 400, 100},
        {"another method", "graph", platform::toJson(graph(token, "me", "DELETE")), 400, 100},
        {"another dialog", "dialog", R"({"accessToken":")" + token + R"(","method":"feed"})", 400, 100},
        {"a stranger among the recipients", "dialog",
         R"({"accessToken":")" + token + R"(","method":"apprequests","parameters":{"to":"1002,9999"}})", 400, 100},
        {"oneself as recipient", "dialog",
         R"({"accessToken":")" + token + R"(","method":"apprequests","parameters":{"to":["1001"]}})", 400, 100},
        {"a message that is no text", "dialog",
         R"({"accessToken":")" + token + R"(","method":"apprequests","parameters":{"message":{}}})", 400, 100},
        {"an unknown kind of records", "records", R"({"kind":"tokens"})", 400, 100},
        {"an unknown path", "nothing", "{}", 404, 803},
    };
    for (const Refusal& r : refusals) {
        // All rows share the same checks, so the trace is what tells which row failed.
        SCOPED_TRACE(r.name);
        const Http answer = post(service, r.path, r.body);
        EXPECT_EQ(answer.status, r.status) << answer.raw;
        EXPECT_EQ(answer.body["error"]["code"].asInt(), r.code) << answer.raw;
        EXPECT_EQ(answer.body["error"]["type"].asString(), "OAuthException");
        EXPECT_FALSE(answer.body["error"]["message"].asString().empty());
    }

    const Value requests = post(service, "records", Value::object({{"kind", "requests"}})).body["data"];
    // Two are the accepted dialogs; a refused row that was recorded all the same would raise the
    // count. The test stops on a mismatch because the checks below index both entries.
    ASSERT_EQ(requests.size(), 2u) << platform::toJson(requests);
    // The id given in the dialog's answer is the id of the first record, which also shows that the
    // oldest comes first.
    EXPECT_EQ(requests.at(0)["id"].asString(), request.body["request"].asString());
    EXPECT_EQ(requests.at(0)["from"].asString(), "1001");
    EXPECT_EQ(requests.at(0)["to"], Value::array({"1002", "1003"}));
    // The fields must come back as text, even the object id: "77" may not turn into a number.
    for (const char* key : {"action_type", "object_type", "object_id", "title", "message"})
        EXPECT_TRUE(requests.at(0)[key].isString()) << key;
    EXPECT_EQ(requests.at(0)["object_type"].asString(), "ticket");
    EXPECT_EQ(requests.at(1)["to"], Value::array()) << "an open invitation";
    const Value likes = post(service, "records", Value::object({{"kind", "likes"}})).body["data"];
    // The refused GET of a like must have left nothing, so the accepted POST is alone here.
    ASSERT_EQ(likes.size(), 1u);
    EXPECT_EQ(likes.at(0)["id"].asString(), like.body["id"].asString());
    EXPECT_EQ(likes.at(0)["object"].asString(), "http://x/o");

    // Avatars: a PNG per person, nothing for anyone else.
    httplib::Client raw("127.0.0.1", service.port());
    auto avatar = raw.Get("/social/avatar/1002.png");
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->status, 200);
    EXPECT_EQ(avatar->get_header_value("Content-Type"), "image/png");
    // Decoding the picture proves more than its content type does. The span looks straight into
    // the answer's body, which has to stay alive during the call.
    auto image = platform::display::PngDecoder::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(avatar->body.data()), avatar->body.size()), 512);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image.value().width, 128);
    EXPECT_EQ(raw.Get("/social/avatar/1002.png")->body, avatar->body) << "the same picture each time";
    EXPECT_EQ(raw.Get("/social/avatar/9999.png")->status, 404);
    // With %2F decoded the name reads "../config.json". It must get the same 404 as an unknown
    // person, not a file from outside the avatars.
    EXPECT_EQ(raw.Get("/social/avatar/..%2Fconfig.json")->status, 404);

    // No token reaches the log; the service goes on after all of it.
    const e2e::Outcome stopped = service.stop();
    EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
    // Covers both kinds of token, the issued one and the fixed test ones.
    for (const std::string& secret : {token, testSocialToken("1001"), testSocialToken("1002")})
        EXPECT_EQ(stopped.err.find(secret), std::string::npos);
    // This line must be present, which shows that the log was really captured: on an empty text
    // the searches for tokens above would pass without proving anything.
    EXPECT_NE(stopped.err.find(" social login 1001 ok "), std::string::npos) << stopped.err;
}

// Compares the two kinds of token: one issued by a login ends at its logout, while a person's test
// token goes on working after the same call.
TEST(SocialServiceRun, ATokenIsGoodForItsOwnPersonUntilItsLogout)
{
    CloudServiceProcess service;
    const std::string issued = post(service, "login", Value::object({{"person", "1003"}})).body["accessToken"].asString();
    // Asks the service afresh at each use, so the same token can be tried before and after its
    // logout.
    auto me = [&](const std::string& token) { return post(service, "graph", graph(token, "me")); };
    EXPECT_EQ(me(issued).body["id"].asString(), "1003");
    EXPECT_EQ(me(testSocialToken("1004")).body["id"].asString(), "1004") << "a test token is its person's";

    EXPECT_TRUE(post(service, "logout", Value::object({{"accessToken", issued}})).body["ok"].asBool());
    EXPECT_EQ(me(issued).status, 401) << "revoked";
    // The logout of a test token is answered as a success although it changes nothing, as the next
    // check shows.
    EXPECT_TRUE(post(service, "logout", Value::object({{"accessToken", testSocialToken("1004")}})).body["ok"].asBool());
    EXPECT_EQ(me(testSocialToken("1004")).status, 200) << "a test token is never revoked";
    // A token of the wrong type is a malformed request, hence 400, and not the 401 of an unknown
    // token.
    EXPECT_EQ(post(service, "logout", std::string(R"({"accessToken":5})")).status, 400);
}

// Runs the game's own cloud client against the service. The client answers through callbacks, so
// call() drives the runtime until one of them has come, and the tests can read each call as if it
// were synchronous.
class SocialCloudRun : public testing_support::ManualRuntime {
protected:
    // BASE_URL is static and shared by the whole process, so a value left by an earlier test is
    // dropped first.
    void SetUp() override { bramble::Consts::BASE_URL.clear(); }
    void TearDown() override { bramble::Log::reset(); }

    // Each player needs a client of their own: later calls such as getInbox name no person and go
    // by the session that client has opened.
    std::unique_ptr<AMFCloudService> client(const CloudServiceProcess& on)
    {
        auto made = std::make_unique<AMFCloudService>(AMFCloudService::Options{e2e::kTestCloudSigning, 10});
        made->connect(on.gateway());
        return made;
    }

    // One call to its end: whether it completed, and with what.
    std::pair<bool, Value> call(AMFCloudService& on,
                                const std::function<void(AMFCloudService::Callback, AMFCloudService::Callback)>& start)
    {
        // Flag and result in one: empty means that neither callback has run yet, and the bool
        // tells which of the two did.
        std::optional<std::pair<bool, Value>> ended;
        // Both callbacks write to this function's local, so the call has to be driven to its end
        // before returning.
        start([&](const Value& v) { ended = {true, v}; }, [&](const Value& v) { ended = {false, v}; });
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] {
            on.waitForActivity(5);
            return ended.has_value();
        }));
        // If the wait ran out, the check above has already failed; a failed pair is returned then,
        // instead of reading an empty optional.
        return ended.value_or(std::pair<bool, Value>{false, Value()});
    }

    // The token is optional so that a login without any can be tried as well.
    std::pair<bool, Value> authenticate(AMFCloudService& on, const std::string& id, std::optional<std::string> token)
    {
        return call(on, [&](auto ok, auto err) { on.authenticate("facebook", id, ok, err, token); });
    }

    // Opens the person's account with their test token and returns its cloud id, by which messages
    // are addressed and friends are listed.
    std::string social(AMFCloudService& on, const std::string& id)
    {
        auto [ok, answer] = authenticate(on, id, testSocialToken(id));
        EXPECT_TRUE(ok) << platform::toJson(answer);
        return answer["auid"].asString();
    }
};

// The steps build on each other: friends are listed only once they have an account, so Ada asks
// before the others log in and again afterwards, and the messages need the ids those logins
// return. The configuration takes away the friendship of 1003 and 1004, which gives the test a
// pair to refuse.
TEST_F(SocialCloudRun, ASocialSessionFriendsAndInboxGoByThePeopleAndTheirTokens)
{
    // Declared before the service and so destroyed after it: the service's configuration file lies
    // in this folder.
    testing_support::TempDir dir;
    CloudServiceProcess service({"--config", e2e::configWithoutFriends(dir.path(), "1003", "1004").string()});
    ASSERT_GT(service.port(), 0);
    auto ada = client(service), basile = client(service), carmen = client(service), dorian = client(service);

    // The cloud's session of a social identity needs that person's token.
    const std::string issued = post(service, "login", Value::object({{"person", "1001"}})).body["accessToken"].asString();
    struct Case {
        const char* name;
        std::optional<std::string> token;
        bool opens;
    };
    // The token of 1002 is valid in itself and is refused because it belongs to someone else. The
    // refusals come first, so none of them can profit from a session opened by a later row.
    const Case cases[] = {
        {"no token", std::nullopt, false},
        {"a bad token", std::string("bad"), false},
        {"another person's token", testSocialToken("1002"), false},
        {"an issued token", issued, true},
        {"the test token", testSocialToken("1001"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [ok, answer] = authenticate(*ada, "1001", c.token);
        EXPECT_EQ(ok, c.opens) << platform::toJson(answer);
        if (!c.opens) {
            EXPECT_EQ(answer["code"].asString(), "Session.Refused");
        }
    }
    post(service, "logout", Value::object({{"accessToken", issued}}));
    // Tried on Basile's client, which has no session yet, so nothing opened earlier can make the
    // revoked token look accepted.
    EXPECT_FALSE(authenticate(*basile, "1001", issued).first) << "a revoked token";
    const std::string adaId = social(*ada, "1001");

    // Friends who have a social account, with it.
    auto friendsOf = [&](AMFCloudService& on, const std::string& token) {
        // The social token decides whose friends are listed; "auid" is the one account field asked
        // for and comes back under "data".
        return call(on, [&](auto ok, auto err) { on.getFriends(token, std::vector<std::string>{"auid"}, ok, err); });
    };
    // Her friends exist in the social network, but so far 1001 alone has opened an account, so the
    // list is empty and not an error.
    EXPECT_EQ(friendsOf(*ada, testSocialToken("1001")).second, Value::array()) << "nobody plays yet";
    const std::string basileId = social(*basile, "1002");
    const std::string carmenId = social(*carmen, "1003");
    // The id is not needed; the login is made for the account it creates, which brings Ada's list
    // to three.
    social(*dorian, "1004");
    const Value found = friendsOf(*ada, testSocialToken("1001")).second;
    ASSERT_EQ(found.size(), 3u) << platform::toJson(found);
    EXPECT_EQ(found.at(0), Value::object({{"facebook", Value::object({{"nid", "1002"}, {"firstname", "Basile"},
                                                                      {"lastname", "Meadowes"}})},
                                          {"data", Value::object({{"auid", basileId}})}}));
    EXPECT_EQ(found.at(1)["data"]["auid"].asString(), carmenId);
    // Carmen is left with 1001 and 1002. Dorian has an account too, so it is the missing
    // friendship that keeps him out.
    EXPECT_EQ(friendsOf(*carmen, testSocialToken("1003")).second.size(), 2u) << "1004 is no friend of 1003";
    EXPECT_FALSE(friendsOf(*ada, "bad").first);

    // Messages only between friends.
    const std::string gift = R"({"type":"sendticket","value":"1"})";
    // The message is JSON passed on as plain text, and the sender is whoever the client is logged
    // in as.
    auto send = [&](AMFCloudService& from, const std::string& to) {
        return call(from, [&](auto ok, auto err) { from.setInbox(to, gift, ok, err); });
    };
    EXPECT_TRUE(send(*ada, basileId).first);
    // Both have accounts and open sessions, so the friendship is the one thing this message lacks.
    const auto refused = send(*dorian, carmenId);
    EXPECT_FALSE(refused.first);
    EXPECT_EQ(refused.second["code"].asString(), "Inbox.NotFriend");
    EXPECT_EQ(call(*basile, [&](auto ok, auto err) { basile->getInbox(ok, err); }).second.size(), 1u);
    // The refused message must not have been stored either.
    EXPECT_TRUE(call(*carmen, [&](auto ok, auto err) { carmen->getInbox(ok, err); }).second.empty());
    EXPECT_NE(adaId, basileId);

    // A story is recorded for its token's person; with a bad token it is refused.
    EXPECT_TRUE(call(*ada, [&](auto ok, auto err) {
                    ada->sendOpenGraph(testSocialToken("1001"), "win", "race", "I won", "A race", "http://x/i.png",
                                       "http://x/l", true, ok, err);
                }).first);
    EXPECT_FALSE(call(*ada, [&](auto ok, auto err) {
                     ada->sendOpenGraph("bad", "win", "race", "T", "D", "i", "l", false, ok, err);
                 }).first);
    const Value stories = post(service, "records", Value::object({{"kind", "stories"}})).body["data"];
    // A count of one shows that the story sent with the bad token was not recorded.
    ASSERT_EQ(stories.size(), 1u) << platform::toJson(stories);
    // sendOpenGraph is given no person, so 1001 can only come from the token.
    EXPECT_EQ(stories.at(0)["person"].asString(), "1001");
    EXPECT_EQ(stories.at(0)["action"].asString(), "win");
    EXPECT_EQ(stories.at(0)["title"].asString(), "I won");
    EXPECT_EQ(stories.at(0)["link"].asString(), "http://x/l");
    EXPECT_TRUE(stories.at(0)["explicit"].asBool());
}

// What one process writes, the other must read: the login, the added permission, the request and
// the logout are each made on one side and checked on the other. State kept in a single process's
// memory would fail here.
TEST(SocialServiceRun, TwoProcessesOverOnePostgreSQLAgreeOnTheTokensIssued)
{
    testing_support::PgCluster& cluster = testing_support::PgCluster::shared();
    // start() returns the reason it could not run, or an empty text on success. A machine without
    // a usable PostgreSQL skips the test instead of failing it.
    if (const std::string why = cluster.start(); !why.empty())
        GTEST_SKIP() << why;
    std::string database;
    // An empty database of its own keeps the counts below exact.
    ASSERT_EQ(cluster.freshDatabase(&database), "");
    const std::string url = cluster.url(database);
    CloudServiceProcess first({"--database", url});
    CloudServiceProcess second({"--database", url});
    ASSERT_GT(first.port(), 0);
    ASSERT_GT(second.port(), 0);

    const std::string token = post(first, "login", Value::object({{"person", "1002"}})).body["accessToken"].asString();
    EXPECT_EQ(post(second, "graph", graph(token, "me")).body["id"].asString(), "1002");
    post(second, "permissions", Value::object({{"accessToken", token}, {"permissions", Value::array({"publish_actions"})}}));
    // The login named no permissions and the other process added one, so a size of two means that
    // the login had granted one by itself.
    EXPECT_EQ(post(first, "graph", graph(token, "me/permissions")).body["data"].size(), 2u);
    post(first, "dialog", Value::object({{"accessToken", token}, {"method", "apprequests"},
                                         {"parameters", Value::object({{"to", "1001"}})}}));
    EXPECT_EQ(post(second, "records", Value::object({{"kind", "requests"}})).body["data"].size(), 1u);
    post(second, "logout", Value::object({{"accessToken", token}}));
    // The logout went to the second process, and the first must refuse the token at once.
    EXPECT_EQ(post(first, "graph", graph(token, "me")).status, 401);
}

// A bad list of people must not stop the service: it starts, has nobody to log in, and says so in
// its log.
TEST(SocialServiceRun, AMalformedPeopleSectionLeavesTheNetworkEmptyAndTheRestServed)
{
    testing_support::TempDir dir;
    // Starts from the configuration beside the binaries and replaces one section, so nothing else
    // in it can be the cause of the warning.
    std::ifstream in(testing_support::binDir() / "config.json");
    Value config = platform::parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value();
    config.set("socialPeople", Value::array({Value::object({{"id", "x"}})}));
    const std::filesystem::path file = dir.path() / "config.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the service reads it.
    std::ofstream(file) << platform::toJson(config);
    CloudServiceProcess service({"--config", file.string()});
    ASSERT_GT(service.port(), 0);
    EXPECT_EQ(post(service, "people", Value::object()).body["data"], Value::array());
    EXPECT_EQ(post(service, "login", Value::object({{"person", "1001"}})).status, 404);
    // Even a test token is refused, as there is no person left for it to belong to.
    EXPECT_EQ(post(service, "graph", graph(testSocialToken("1001"), "me")).status, 401);
    const e2e::Outcome stopped = service.stop();
    EXPECT_EQ(stopped.exitCode, 0);
    // The people are counted from 0 in the warning, so the single entry is person 0.
    EXPECT_NE(stopped.err.find("warning: the social network has nobody: \"socialPeople\": person 0 has no \"id\""),
              std::string::npos)
        << stopped.err;
}

} // namespace
