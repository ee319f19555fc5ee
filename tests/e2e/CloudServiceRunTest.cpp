// The game's cloud client against the real bramble-cloud, started on a free loopback port.

#include "e2e/CloudServiceProcess.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/crypt/SHA1.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "fw/tools/net/services/Batch.hpp"
#include "platform/core/Json.hpp"
#include "platform/net/AmfEnvelope.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

using bramble::AMFCloudService;
using bramble::ICloudService;
using e2e::CloudServiceProcess;
using platform::Value;

// The callbacks of one call, counted.
struct Ended {
    // Counters and not flags, so that a callback which runs twice for one call shows as 2.
    int completes = 0;
    int errors = 0;
    // The value of the latest callback, be it an answer or an error, so read the counters before
    // trusting its shape.
    Value last;
    bool done() const { return completes + errors > 0; }
};
using EndedPtr = std::shared_ptr<Ended>;
using Start = std::function<void(ICloudService::Callback, ICloudService::Callback)>;

// A signed "authenticate" as the game sends it, for a client of our own: the gateway path with its
// query, and the packet.
std::pair<std::string, std::string> signedAuthenticate(const std::string& t)
{
    platform::net::AmfPacket packet;
    // The last argument numbers the call within the packet, and this packet holds just one.
    packet.bodies.push_back(platform::net::amfCall("CloudService.authenticate", {"auid", "7"}, 1));
    const platform::Bytes bytes = platform::net::writeAmfPacket(packet);
    // The signature is the SHA-1 of the time text followed by the signing string. The same time
    // therefore gives the same target, which lets a test send one request twice.
    return {"/shared/amf/amf/appid/184/?sid=0&t=" + t +
                "&h=" + bramble::SHA1::hex_sha1(t + e2e::kTestCloudSigning),
            std::string(bytes.begin(), bytes.end())};
}

// Gives each test its own service process and a clock that moves only when the test drives it.
// Tests make clients with client() and pass their calls through answer() when they must succeed or
// refusal() when they must fail; both rest on call(). A client keeps its own cookie, so two
// clients are two sessions even when they sign in to the same account.
class CloudServiceRunTest : public testing_support::ManualRuntime {
protected:
    // The address is shared by the whole process, so a value left by an earlier test would
    // otherwise carry over.
    void SetUp() override { bramble::Consts::BASE_URL.clear(); }
    void TearDown() override { bramble::Log::reset(); }

    // Connects to the service the fixture holds at this moment. A test that replaces the service
    // has to do so before it makes its clients, or they keep the old port.
    std::unique_ptr<AMFCloudService> client(const std::string& signing = e2e::kTestCloudSigning,
                                            double timeout = 10)
    {
        auto made = std::make_unique<AMFCloudService>(AMFCloudService::Options{signing, timeout});
        made->connect(service->gateway());
        return made;
    }

    // Makes one call and runs the loop until it ends, then a little longer, so a second callback
    // would show.
    EndedPtr call(AMFCloudService& on, const Start& start)
    {
        // Both callbacks share ownership of the counters, so a callback that comes after this
        // function has returned still writes to live memory.
        auto ended = std::make_shared<Ended>();
        start([ended](const Value& v) { ++ended->completes, ended->last = v; },
              [ended](const Value& v) { ++ended->errors, ended->last = v; });
        // Waiting on the client between steps gives real network answers time to land; the manual
        // clock alone would run ahead of them.
        EXPECT_TRUE(testing_support::driveUntil(runtime, [&] {
            on.waitForActivity(5);
            return ended->done();
        }));
        for (int n = 0; n < 10; ++n) {
            on.waitForActivity(2);
            runtime.step();
        }
        // Fails for a call that ended twice and also for one that did not end at all.
        EXPECT_EQ(ended->completes + ended->errors, 1) << "one callback per call";
        return ended;
    }

    // The value of a call that must succeed. The check does not stop the test, so after a failure
    // the caller goes on with the error object, and its own checks may fail too.
    Value answer(AMFCloudService& on, const Start& start)
    {
        EndedPtr ended = call(on, start);
        EXPECT_EQ(ended->completes, 1) << platform::toJson(ended->last);
        return ended->last;
    }

    // The reason given for a call that must fail. The tests compare its exact wording, so
    // rewording a message in the service breaks them.
    std::string refusal(AMFCloudService& on, const Start& start)
    {
        EndedPtr ended = call(on, start);
        EXPECT_EQ(ended->errors, 1) << platform::toJson(ended->last);
        EXPECT_EQ(ended->last["level"].asString(), "error") << platform::toJson(ended->last);
        return ended->last["description"].asString();
    }

    // Signs in by device identity. On a fresh data folder the first identity becomes account 1;
    // another identity, such as "8", gets an account of its own.
    Value authenticate(AMFCloudService& on, const std::string& identity = "7")
    {
        return answer(on, [&](auto ok, auto err) { on.authenticate("auid", identity, ok, err); });
    }

    // A session of a test person's social account, opened with its documented token.
    Value authenticateSocial(AMFCloudService& on, const std::string& id)
    {
        return answer(on, [&](auto ok, auto err) {
            on.authenticate("facebook", id, ok, err, e2e::testSocialToken(id));
        });
    }

    // Started as the fixture is built, before SetUp, and stopped with it. Its constructor returns
    // once the port is known, the process has ended or fifteen seconds have passed.
    std::unique_ptr<CloudServiceProcess> service = std::make_unique<CloudServiceProcess>();
};

// Goes through the client's calls on one session and checks the parts of the answers that the game
// relies on, then the wording of the refusals.
TEST_F(CloudServiceRunTest, EveryRemoteNameAnswersTheShapeItsCallersRead)
{
    ASSERT_GT(service->port(), 0);
    auto game = client();
    const Value session = authenticate(*game);
    EXPECT_EQ(session["auid"].asString(), "1");
    // The expiry is an absolute time in seconds, and here it has to lie more than 3500 seconds
    // ahead.
    EXPECT_GT(session["expire"].asInt(), static_cast<std::int64_t>(std::time(nullptr)) + 3500);

    const Value config = answer(*game, [&](auto ok, auto err) { game->getConfig(ok, err); });
    EXPECT_TRUE(config["FBCredits"].isArray());
    EXPECT_FALSE(config["FBCredits"].empty());
    // The marketing list and the in-app products arrive as JSON text within the answer, so they
    // are parsed a second time, unlike the credit packs above.
    EXPECT_EQ(platform::parseJson(config["marketing"].asString()).value().size(), 10u);
    EXPECT_TRUE(platform::parseJson(config["iaps"].asString()).value().isArray());
    for (const char* key : {"minVersion", "version", "xml"})
        EXPECT_TRUE(config[key].isString()) << key;

    EXPECT_TRUE(answer(*game, [&](auto ok, auto err) { game->setLocale("fr", ok, err); }).toBool());
    // None of 1001's friends has a social account here yet.
    const Value friends = answer(*game, [&](auto ok, auto err) {
        game->getFriends(e2e::testSocialToken("1001"), std::vector<std::string>{"auid"}, ok, err);
    });
    EXPECT_TRUE(friends.isArray());
    EXPECT_TRUE(friends.empty());
    // The rate is a floating-point number, so it is compared within a small tolerance and not for
    // equality.
    EXPECT_NEAR(answer(*game, [&](auto ok, auto err) { game->getExchangeRate("USD", ok, err); }).toNumber(),
                1.08, 1e-9);
    EXPECT_TRUE(answer(*game, [&](auto ok, auto err) { game->getAppleRates("EUR", ok, err); })["apple_rate"]
                    .isNumber());
    // For these calls it is enough that an answer comes and is not null; its content is left open.
    for (const Start& start : std::vector<Start>{
             [&](auto ok, auto err) {
                 game->sendOpenGraph(e2e::testSocialToken("1001"), "askfor", "ticket", "T", "D", "i", "l", true, ok,
                                     err);
             },
             [&](auto ok, auto err) {
                 game->setCRM(Value::object({{"a", 1}}), ok, err);
             },
             [&](auto ok, auto err) { game->setNotificationToken("push", ok, err); },
             [&](auto ok, auto err) { game->sendNotification("1", "hi", "gift", ok, err); },
             [&](auto ok, auto err) { game->resetVersion(ok, err); },
         })
        EXPECT_FALSE(answer(*game, start).isNullish());

    // The signature is wrong in this call and in the next. The different message shows that an
    // empty receipt is noticed before its signature is looked at.
    EXPECT_EQ(
        refusal(*game, [&](auto ok, auto err) { game->verifyInapp("android", "", "signature", ok, err); }),
        "empty receipt");
    EXPECT_EQ(
        refusal(*game,
                [&](auto ok, auto err) { game->verifyInapp("android", "receipt", "signature", ok, err); }),
        "the receipt's signature does not match");
    EXPECT_EQ(refusal(*game, [&](auto ok, auto err) { game->getExchangeRate("XYZ", ok, err); }),
              "unknown currency");
    // Goes through the general call by name, since the client has no method for a name the service
    // does not know.
    EXPECT_EQ(refusal(*game, [&](auto ok, auto err) { game->call("CloudService.nope", ok, err, {}); }),
              "unknown method");
}

// The test store's key as installed next to the service: the game's own inapp.testStoreKey.
std::string installedTestStoreKey()
{
    // Reads the file beside the service's program, so the test signs with the key the service was
    // installed with.
    std::ifstream in(testing_support::binDir() / "settings.json");
    auto settings = platform::parseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    // Settings that cannot be parsed give an empty key, which the comparison at the start of the
    // receipt test reports.
    return settings ? settings.value()["testStoreKey"].asString() : std::string();
}

// HMAC-SHA256 in lower-case hexadecimal, from the system's library: the test store's signature.
std::string storeSignature(const std::string& key, const std::string& receipt)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // Writes the raw digest and sets its length: 32 bytes for SHA-256, which become 64 characters
    // below.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(), digest, &size);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // Two digits and the closing zero that snprintf writes.
        char two[3];
        // The width keeps a leading zero, so a byte of 10 gives "0a". Without it the text would
        // come out shorter and no longer match.
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

// A receipt counts once across accounts and platforms, and its signature holds for its exact text
// alone.
TEST_F(CloudServiceRunTest, ASignedReceiptIsTakenOnceAndAReplayRefused)
{
    const std::string key = installedTestStoreKey();
    // Another key would make the signatures below fail one after the other, so the test stops here
    // with the plain cause.
    ASSERT_EQ(key, "20a40f0fbd3425a7bae204f7d34097c4b087c326a783c2d8d752d0c2c3967d07");
    auto game = client();
    authenticate(*game);
    // The signature covers these exact characters. A changed space or field order would make it a
    // different receipt.
    const std::string receipt =
        R"({"orderId":"GPA.3301-0001","productId":"com.quorvel.bramblesprint.pack_bills_1",)"
        R"("purchaseToken":"tok-1","purchaseTime":1767052800000})";
    const std::string signature = storeSignature(key, receipt);
    EXPECT_EQ(
        answer(*game, [&](auto ok, auto err) { game->verifyInapp("android", receipt, signature, ok, err); }),
        Value::object({{"valid", true}}));
    // The same account gets a different message from the one another account gets below, so the
    // service remembers who used the receipt.
    EXPECT_EQ(
        refusal(*game, [&](auto ok, auto err) { game->verifyInapp("android", receipt, signature, ok, err); }),
        "receipt already used by this account");
    // Another device of another account replays it: refused as well.
    auto other = client();
    // A second identity, hence a second account. It also names the other platform, and the receipt
    // counts as used all the same.
    authenticate(*other, "8");
    EXPECT_EQ(
        refusal(*other, [&](auto ok, auto err) { other->verifyInapp("ios", receipt, signature, ok, err); }),
        "receipt already used");
    // A new order for another product under the first receipt's signature. It is unused, so the
    // signature is what it fails on.
    const std::string forged =
        R"({"orderId":"GPA.3301-0002","productId":"com.quorvel.bramblesprint.pack_bills_3",)"
        R"("purchaseToken":"tok-2","purchaseTime":1767052800000})";
    EXPECT_EQ(
        refusal(*game, [&](auto ok, auto err) { game->verifyInapp("android", forged, signature, ok, err); }),
        "the receipt's signature does not match");
    // Neither the key, the receipt nor its signature reaches the service's log.
    for (const std::string& line : service->lines())
        for (const std::string& secret : {key, signature, std::string("tok-1")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// Follows one save through the answers of the status check, first with the device that wrote it
// and then with a second device of the same account.
TEST_F(CloudServiceRunTest, TheSaveStatusTableAndTheEnvelopeUnchanged)
{
    auto game = client();
    authenticate(*game);
    // Asks as a device that holds version v of the save known to it as ui; 0 stands for a device
    // that has not stored one yet.
    auto status = [&](std::int32_t ui, std::int32_t v) {
        return answer(*game, [&](auto ok, auto err) { game->checkSaveStatus(ui, v, ok, err); }).asString();
    };
    EXPECT_EQ(status(0, 0), "PUSH");
    const std::string envelope =
        R"({"timestamp":1700000000,"index":2,"save":"XQAAgAD/+w==","hash":"5d41402abc4b2a76b9719d911017c592ae","hashVersion":"1.0.0","tmp_credits":null})";
    // The push returns the identifier of the stored save and its version. The device has to give
    // both back in later status checks.
    const Value pushed = answer(*game, [&](auto ok, auto err) { game->pushData(envelope, 3, ok, err); });
    const std::int32_t ui = pushed["UI"].toInt();
    EXPECT_GT(ui, 0);
    EXPECT_EQ(pushed["V"].asInt(), 3);

    // The stored version is 3. A device with 3 is level, with 4 it is ahead and pushes, with 2 it
    // is behind and pulls.
    EXPECT_EQ(status(ui, 3), "SYNC");
    EXPECT_EQ(status(ui, 4), "PUSH");
    EXPECT_EQ(status(ui, 2), "PULL");
    const Value pulled = answer(*game, [&](auto ok, auto err) { game->pullData(ok, err); });
    // The envelope went up as text and comes back as an object, so the comparison is by value and
    // spacing does not matter.
    EXPECT_EQ(pulled["data"], platform::parseJson(envelope).value());
    EXPECT_EQ(pulled["UI"].asInt(), ui);
    EXPECT_EQ(pulled["V"].asInt(), 3);

    // A fresh device of the same account conflicts, and is let through once resolved.
    auto other = client();
    // The same identity as the first client, so the same account, but under a new session.
    authenticate(*other);
    EXPECT_EQ(answer(*other, [&](auto ok, auto err) { other->checkSaveStatus(0, 1, ok, err); }).asString(),
              "CONFLICT");
    EXPECT_EQ(refusal(*other, [&](auto ok, auto err) { other->pushData("{\"save\":\"B\"}", 1, ok, err); }),
              "the save may not be written now: ask for its status first");
    // The conflict still stands at this point, yet the reason given is the form of the text: the
    // form is checked before the right to write.
    EXPECT_EQ(refusal(*other, [&](auto ok, auto err) { other->pushData("not json", 1, ok, err); }),
              "the save is not a JSON object with a version");
    EXPECT_FALSE(answer(*other, [&](auto ok, auto err) { other->resolveConflict(ok, err); }).isNullish());
    // The very push that was refused above goes through now that the conflict is resolved.
    const Value taken =
        answer(*other, [&](auto ok, auto err) { other->pushData("{\"save\":\"B\"}", 1, ok, err); });
    EXPECT_NE(taken["UI"].toInt(), ui);
    // The first device now holds the outdated save. Its version 3 is higher than the stored 1, but
    // the identifier has changed, and that decides.
    EXPECT_EQ(status(ui, 3), "CONFLICT");
}

// Ten rounds of five calls under way at once. A call refused merely because another overtook it
// would end as an error and be caught.
TEST_F(CloudServiceRunTest, CallsSentTogetherAreAllAnsweredWhateverTheirOrderOfArrival)
{
    auto game = client();
    authenticate(*game);
    for (int round = 0; round < 10; ++round) {
        std::vector<EndedPtr> calls;
        for (int n = 0; n < 5; ++n) {
            // Each call has its own counters, so one answered twice cannot hide another left
            // without an answer.
            auto ended = std::make_shared<Ended>();
            game->getExchangeRate(
                "USD", [ended](const Value& v) { ++ended->completes, ended->last = v; },
                [ended](const Value& v) { ++ended->errors, ended->last = v; });
            calls.push_back(ended);
        }
        // The next round starts after the whole of this one has ended, so no more than five calls
        // are open at a time.
        ASSERT_TRUE(testing_support::driveUntil(runtime, [&] {
            game->waitForActivity(5);
            return std::all_of(calls.begin(), calls.end(), [](const EndedPtr& e) { return e->done(); });
        }));
        for (const EndedPtr& ended : calls)
            EXPECT_EQ(ended->completes, 1) << platform::toJson(ended->last);
    }
}

// Sessions and saves have to live in the shared folder and not in one process's memory, or the
// switch between the two would lose them.
TEST_F(CloudServiceRunTest, TwoProcessesOverOneDataFolderServeOneSession)
{
    // The second process shares the first one's data folder; its cookie is the same client.
    const std::string data = (service->folder() / "data").string();
    // Only the folder is given; the constructor still asks for a free port, so the two processes
    // do not collide.
    CloudServiceProcess second({"--data", data});
    ASSERT_GT(second.port(), 0);
    auto game = client();
    authenticate(*game);
    answer(*game, [&](auto ok, auto err) { game->pushData("{\"save\":\"one\"}", 1, ok, err); });

    // The client is pointed at the other process without signing in again, and its cookie has to
    // be enough.
    game->connect(second.gateway());
    const Value pulled = answer(*game, [&](auto ok, auto err) { game->pullData(ok, err); });
    EXPECT_EQ(pulled["data"]["save"].asString(), "one");
    answer(*game, [&](auto ok, auto err) { game->pushData("{\"save\":\"two\"}", 2, ok, err); });
    // Back at the first process, which has to show the version written through the second and not
    // a copy of its own.
    game->connect(service->gateway());
    EXPECT_EQ(answer(*game, [&](auto ok, auto err) { game->pullData(ok, err); })["data"]["save"].asString(),
              "two");
}

// Credits granted to an account are handed out within the save that its next pulls return, one
// kind at a time, and then are gone.
TEST_F(CloudServiceRunTest, CreditsGrantedFromTheCommandLineRideTheNextPullOnce)
{
    auto game = client();
    const std::string auid = authenticate(*game)["auid"].asString();
    // The account needs a stored save first, since the credits travel in its tmp_credits field.
    answer(*game,
           [&](auto ok, auto err) { game->pushData(R"({"save":"one","tmp_credits":null})", 1, ok, err); });

    // Granted by a second process over the running one's data folder.
    const auto program = testing_support::binDir() / "bramble-cloud";
    const std::string data = (service->folder() / "data").string();
    // The arguments after the option are the account, the amount of the first kind and the amount
    // of the second.
    const e2e::Outcome granted = e2e::run(program, {"--data", data, "--grant-credits", auid, "40", "2"});
    ASSERT_EQ(granted.exitCode, 0) << granted.err;
    // A negative amount is refused with code 2, the code a wrong command line gets, so the pulls
    // below show the first grant alone.
    EXPECT_EQ(e2e::run(program, {"--data", data, "--grant-credits", auid, "-1", "0"}).exitCode, 2);

    const Value pulled = answer(*game, [&](auto ok, auto err) { game->pullData(ok, err); });
    // The first pull brings 40 of the first kind and a zero for the second, although both were
    // granted together.
    EXPECT_EQ(pulled["data"]["tmp_credits"], Value::object({{"credits_1", 40}, {"credits_2", 0}}));
    EXPECT_EQ(pulled["data"]["save"].asString(), "one");
    const Value hard = answer(*game, [&](auto ok, auto err) { game->pullData(ok, err); });
    // The second kind follows on the next pull, with the first one now at zero.
    EXPECT_EQ(hard["data"]["tmp_credits"], Value::object({{"credits_1", 0}, {"credits_2", 2}}));
    const Value again = answer(*game, [&](auto ok, auto err) { game->pullData(ok, err); });
    // Null again as in the pushed save, so a further pull cannot credit the player twice.
    EXPECT_TRUE(again["data"]["tmp_credits"].isNull());
}

// Three calls travel in one request, and the failure of the middle one leaves its neighbours
// alone.
TEST_F(CloudServiceRunTest, ABatchAnswersEachPackedCallOnce)
{
    auto game = client();
    authenticate(*game);
    auto batch = std::make_shared<bramble::Batch>();
    auto rate = std::make_shared<Ended>();
    auto unknown = std::make_shared<Ended>();
    auto status = std::make_shared<Ended>();
    // Makes one callback for a result: it raises the counter of successes or of errors and keeps
    // the value.
    auto counter = [](const std::shared_ptr<Ended>& e, bool ok) {
        return [e, ok](const Value& v) { (ok ? e->completes : e->errors)++, e->last = v; };
    };
    batch->add("CloudService.getExchangeRate", counter(rate, true), counter(rate, false), {Value("USD")});
    batch->add("CloudService.getExchangeRate", counter(unknown, true), counter(unknown, false),
               {Value("XYZ")});
    batch->add("CloudService.checkSaveStatus", counter(status, true), counter(status, false),
               {Value(0), Value(0)});
    game->batch(batch);
    // The callbacks belong to the separate calls and the batch itself reports nothing here, so the
    // loop waits for the three of them.
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] {
        game->waitForActivity(5);
        return rate->done() && unknown->done() && status->done();
    }));
    EXPECT_EQ(rate->completes, 1);
    EXPECT_NEAR(rate->last.toNumber(), 1.08, 1e-9);
    EXPECT_EQ(unknown->errors, 1);
    // Within a batch an error arrives as this fixed text, and not as the object with a level and a
    // description that a single call gets.
    EXPECT_EQ(unknown->last.asString(), "ERROR - No data retreived from server.");
    EXPECT_EQ(status->completes, 1);
    EXPECT_EQ(status->last.asString(), "PUSH");
}

// The service writes the sender into a message from the session that sent it, whatever the message
// itself says.
TEST_F(CloudServiceRunTest, AnInboxMessageComesFromTheSendersSession)
{
    auto sender = client();
    auto receiver = client();
    // Both sign in with social accounts because a message is accepted between friends, and these
    // two test people are friends.
    const std::string senderId = authenticateSocial(*sender, "1001")["auid"].asString();
    const std::string receiverId = authenticateSocial(*receiver, "1002")["auid"].asString();
    ASSERT_NE(senderId, receiverId);

    // The message names the receiver as its own sender, which makes the correction visible further
    // down.
    const std::string message =
        R"({"from":")" + receiverId + R"(", "type":"askforticket", "value":"1", "appid":"184"})";
    answer(*sender, [&](auto ok, auto err) { sender->setInbox(receiverId, message, ok, err); });
    EXPECT_EQ(refusal(*sender, [&](auto ok, auto err) { sender->setInbox(receiverId, "{oops", ok, err); }),
              "the message is not a JSON object for an account");

    const Value inbox =
        answer(*receiver, [&](auto ok, auto err) { receiver->getInbox(ok, err, std::string("184")); });
    // One message and not two: the malformed one was not kept. Fatal on failure because the first
    // entry is read next.
    ASSERT_EQ(inbox.size(), 1u);
    // The sender's account, in place of the receiver's number that the message carried.
    EXPECT_EQ(inbox.at(0)["from"].asString(), senderId);
    EXPECT_EQ(inbox.at(0)["type"].asString(), "askforticket");
    answer(*receiver, [&](auto ok, auto err) { receiver->deleteInbox(0, ok, err, std::string("184")); });
    // Asked without an application number this time, so the message is not merely hidden by that
    // filter.
    EXPECT_TRUE(answer(*receiver, [&](auto ok, auto err) { receiver->getInbox(ok, err); }).empty());
}

// Covers requests the service has to turn down, from a wrong signature to oversized input, and
// ends with an ordinary sign-in to show that it still serves.
TEST_F(CloudServiceRunTest, AForgedSignatureOrAReplayedRequestIsRefused)
{
    // A client that differs from the usual one in its signing string alone.
    auto forger = client(std::string(256, 'x'));
    EXPECT_EQ(refusal(*forger, [&](auto ok, auto err) { forger->authenticate("auid", "7", ok, err); }),
              "bad signature");

    // The same signed request sent twice, with the cookie the first answer set.
    const auto [target, body] = signedAuthenticate("1700000000123");
    // A plain HTTP client, so that the same target and the same bytes can go out twice.
    httplib::Client raw("127.0.0.1", service->port());
    auto first = raw.Post(target.c_str(), body, "application/x-amf");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);
    const std::string setCookie = first->get_header_value("Set-Cookie");
    EXPECT_NE(setCookie.find("HttpOnly"), std::string::npos) << setCookie;
    EXPECT_NE(setCookie.find("Path=/"), std::string::npos) << setCookie;
    // Reads the one body of an answered packet. An unreadable packet fails the check and gives an
    // empty body, so the test can go on.
    auto reply = [](const httplib::Result& r) {
        auto read = platform::net::readAmfPacket(reinterpret_cast<const std::uint8_t*>(r->body.data()),
                                                 r->body.size());
        EXPECT_TRUE(read);
        return read ? read.value().bodies.at(0) : platform::net::AmfBody{};
    };
    EXPECT_TRUE(platform::net::isAmfResult(reply(first)));

    // A client sends back the name and value alone. From "a=b; Path=/" this keeps "a=b", and the
    // attributes after the semicolon are dropped.
    httplib::Headers cookie{{"Cookie", setCookie.substr(0, setCookie.find(';'))}};
    auto again = raw.Post(target.c_str(), cookie, body, "application/x-amf");
    ASSERT_TRUE(again);
    const platform::net::AmfBody replayed = reply(again);
    // The refusal is a readable remoting answer with an error status in it, not a bare HTTP error.
    EXPECT_TRUE(platform::net::isAmfStatus(replayed));
    EXPECT_EQ(replayed.value["code"].asString(), "Request.Replayed");
    EXPECT_EQ(replayed.value["level"].asString(), "error");
    EXPECT_TRUE(again->get_header_value("Set-Cookie").empty()) << "a valid cookie is kept";

    // Outside input that is no remoting packet, or too big, is refused and the service goes on.
    EXPECT_EQ(raw.Post(target.c_str(), "\x00\x03\xff", "application/x-amf")->status, 400);
    // 9 << 20 is 9,437,184 bytes, which is over the size the service takes for one packet.
    EXPECT_EQ(raw.Post(target.c_str(), std::string(9u << 20, 'a'), "application/x-amf")->status, 413);
    // The body and the content type are good here; the path alone makes this request fail.
    EXPECT_EQ(raw.Post("/shared/amf/amf/appid/../../x/", body, "application/x-amf")->status, 404);
    auto game = client();
    authenticate(*game);
}

// A batch is stored in full or not at all, and the totals are read by a second process while the
// service is still running.
TEST_F(CloudServiceRunTest, AnalyticsBatchesAreStoredOrRefusedWholeAndSummedPerDayAndId)
{
    const auto program = testing_support::binDir() / "bramble-cloud";
    const std::string data = (service->folder() / "data").string();
    // Runs the program on the service's own data folder, so it prints what has been stored up to
    // this moment.
    auto summary = [&] {
        const e2e::Outcome printed = e2e::run(program, {"--data", data, "--insights"});
        EXPECT_EQ(printed.exitCode, 0) << printed.err;
        return printed.out;
    };
    EXPECT_EQ(summary(), "no analytics events stored\n");

    // As the trackers post them: the header they send, a live batch of the web kind and a resent
    // one of the mobile kind. 2026-12-29T12:00:00Z and the day before.
    httplib::Client raw("127.0.0.1", service->port());
    const httplib::Headers json{{"Content-type", "application/json"}};
    // Gives the HTTP status, or 0 when no answer came, which matches none of the expected codes.
    auto post = [&](const std::string& body) {
        auto answer = raw.Post("/insights/api", json, body, "application/json");
        EXPECT_TRUE(answer);
        return answer ? answer->status : 0;
    };
    // Three events: two on the 29th and one exactly 86,400 seconds before the first, so on the
    // 28th.
    EXPECT_EQ(post(R"({"uid":"PLAYER-NID","did":"3","aid":184,"events":[{"eid":1,"ts":1798545600},)"
                   R"({"eid":12,"ev":"utm_source=EVENT-VALUE","ts":1798545601},{"eid":1,"ts":1798459200}]})"),
              200);
    // The value of an event may be an object as well as text.
    EXPECT_EQ(post(R"({"uid":"DEVICE-ID","did":"2","aid":184,"events":[{"eid":12,"ev":{"value":3,"b":"x"},)"
                   R"("ts":1798545602}]})"),
              200);

    // Refused whole: a malformed batch, one over the size cap, one over the events cap.
    EXPECT_EQ(post(R"({"uid":"PLAYER-NID","did":"3","aid":184,"events":[{"eid":1,"ts":1},{"eid":"x"}]})"),
              400);
    // 2 << 20 is 2,097,152 characters in a single value, about twice the limit of 1 MB.
    EXPECT_EQ(post(R"({"uid":"u","did":"3","aid":1,"events":[{"eid":1,"ts":1,"ev":")" +
                   std::string(2u << 20, 'v') + "\"}]}"),
              413);
    std::string many;
    // The loop includes 5000 itself and so makes 5001 events, one more than a batch may hold.
    // Their text is far below 1 MB, so the count is what gets them refused.
    for (int i = 0; i <= 5000; ++i)
        many += std::string(i ? "," : "") + R"({"eid":1,"ts":1})";
    EXPECT_EQ(post(R"({"uid":"u","did":"3","aid":1,"events":[)" + many + "]}"), 413);

    // Event 12 comes to 2 with one from each accepted batch, and 3 + 1 events make the total of 4.
    // Had the malformed batch been stored in part, its first event would add a line for a day in
    // 1970.
    EXPECT_EQ(summary(), "day (UTC)   event id     events\n"
                         "2026-12-28         1          1\n"
                         "2026-12-29         1          1\n"
                         "2026-12-29        12          2\n"
                         "total 4 events\n");

    const e2e::Outcome outcome = service->stop();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    std::vector<std::string> batches;
    for (const std::string& line : e2e::lines(outcome.err))
        if (line.find(" insights ") != std::string::npos)
            batches.push_back(line.substr(line.find(" insights ")));
    // Five batches were posted, and the refused ones are logged too.
    ASSERT_EQ(batches.size(), 5u) << outcome.err;
    EXPECT_TRUE(batches[0].starts_with(" insights 3 ok ")) << batches[0];
    EXPECT_TRUE(batches[1].starts_with(" insights 1 ok ")) << batches[1];
    // Events are counted from 0, so event 1 is the second of the two, the one with text for its
    // number.
    EXPECT_TRUE(batches[2].starts_with(" insights 2 refused: event 1 is not")) << batches[2];
    // The dash stands where the number of events would be: a body over the size limit is refused
    // without a count.
    EXPECT_TRUE(batches[3].starts_with(" insights - refused: larger than 1 MB ")) << batches[3];
    EXPECT_TRUE(batches[4].starts_with(" insights 5001 refused: more than 5000 events ")) << batches[4];
    for (const char* secret : {"PLAYER-NID", "DEVICE-ID", "EVENT-VALUE"})
        EXPECT_EQ(outcome.err.find(secret), std::string::npos) << secret;
}

TEST_F(CloudServiceRunTest, TheSessionFollowsTheCookieAndExpires)
{
    // The new process is up before the old one is stopped, each with its own port and folder. The
    // client is made afterwards, so it connects to the new one.
    service = std::make_unique<CloudServiceProcess>(std::vector<std::string>{"--session-seconds", "2"});
    auto game = client();
    authenticate(*game);
    answer(*game, [&](auto ok, auto err) { game->getConfig(ok, err); });
    // Another connection has another cookie and no session.
    auto stranger = client();
    // This client has not signed in, and the open session of the other client is of no use to it.
    EXPECT_EQ(refusal(*stranger, [&](auto ok, auto err) { stranger->getConfig(ok, err); }),
              "not authenticated");

    // The session ends within two seconds of the service's own clock.
    std::string refused;
    // Real time and not the manual clock, because the session runs out by the clock of another
    // process.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (refused.empty() && std::chrono::steady_clock::now() < deadline) {
        // Polls four times a second. The session has to end in spite of these calls, so using it
        // does not prolong it.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // Takes either ending: until the session runs out the call succeeds, and a refusal is what
        // the loop waits for.
        EndedPtr ended = call(*game, [&](auto ok, auto err) { game->getConfig(ok, err); });
        if (ended->errors)
            refused = ended->last["description"].asString();
    }
    // Still empty if the deadline passed without a refusal, which fails here as well.
    EXPECT_EQ(refused, "session expired");
    // The same client signs in again and carries on, so an expired session does not shut it out.
    authenticate(*game);
    answer(*game, [&](auto ok, auto err) { game->getConfig(ok, err); });
}

// The end of the call has to come from the client's own timer, once and as an error.
TEST_F(CloudServiceRunTest, AServiceThatNeverAnswersEndsTheCallInItsTimeOut)
{
    // Accepts connections (the kernel does, from the backlog) and never answers.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, so the system picks a free one; it is read back into the same
    // structure for the address used below.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

    // Made by hand and not by client(), which would connect it to the fixture's service. Half a
    // second of time-out keeps the test short.
    AMFCloudService silent(AMFCloudService::Options{e2e::kTestCloudSigning, 0.5});
    silent.connect("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) +
                   "/shared/amf/amf/appid/184/");
    auto ended = std::make_shared<Ended>();
    silent.getConfig([ended](const Value&) { ++ended->completes; },
                     [ended](const Value& v) {
                         ++ended->errors;
                         ended->last = v;
                     });
    ASSERT_TRUE(testing_support::driveUntil(runtime, [&] {
        silent.waitForActivity(5);
        return ended->done();
    }));
    // Moves the clock well past the time-out, so a second ending of the same call would show
    // before the counters are checked.
    runtime.advance(2);
    for (int n = 0; n < 10; ++n) {
        silent.waitForActivity(2);
        runtime.step();
    }
    EXPECT_EQ(ended->errors, 1);
    EXPECT_EQ(ended->completes, 0);
    ::close(fd);
}

// The log says who called what and how it ended, but holds nothing of the contents, the cookie or
// the signing string.
TEST_F(CloudServiceRunTest, OneLogLinePerCallWithoutSecretsAndSigtermStopsCleanly)
{
    auto game = client();
    authenticate(*game);
    // The capitals mark the save's content, so the search through the log further down is
    // unmistakable.
    answer(*game, [&](auto ok, auto err) { game->pushData("{\"save\":\"ENVELOPE-TEXT\"}", 1, ok, err); });
    // To itself: refused, as to anyone but a friend, and logged all the same.
    refusal(*game, [&](auto ok, auto err) { game->setInbox("1", "{\"type\":\"MESSAGE-TEXT\"}", ok, err); });
    // Ends the process with SIGTERM and returns its whole output; code 0 means it closed down in
    // order.
    const e2e::Outcome outcome = service->stop();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<std::string> lines = e2e::lines(outcome.err);
    // The address, the three calls and at least one more line. Fatal on failure because the lines
    // are read by number.
    ASSERT_GE(lines.size(), 5u) << outcome.err;
    EXPECT_TRUE(lines.front().starts_with("listening on 127.0.0.1:")) << lines.front();
    EXPECT_NE(lines[1].find(" CloudService.authenticate 1 ok "), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" CloudService.pushData 1 ok "), std::string::npos) << lines[2];
    // A refused call is logged with its account and the reason, in the place where a good one has
    // "ok".
    EXPECT_NE(lines[3].find(" CloudService.setInbox 1 refused: the recipient is not a friend of the sender "),
              std::string::npos)
        << lines[3];
    for (const char* secret : {"ENVELOPE-TEXT", "MESSAGE-TEXT", "bramble_cloud="})
        EXPECT_EQ(outcome.err.find(secret), std::string::npos) << secret;
    EXPECT_EQ(outcome.err.find(e2e::kTestCloudSigning), std::string::npos);
}

// With a certificate the service speaks HTTPS on its port and marks its cookie for secure
// connections.
TEST_F(CloudServiceRunTest, ServesHttpsWithAGivenCertificate)
{
    testing_support::TempDir dir;
    const std::string cert = (dir.path() / "cert.pem").string();
    const std::string key = (dir.path() / "key.pem").string();
    e2e::Launch onPath;
    // The tool is looked up on the system's search path, unlike the programs the other tests start
    // from the build folder.
    onPath.searchPath = true;
    // Makes a self-signed certificate for one day. Its key has no passphrase, so the service can
    // load it without asking.
    const e2e::Outcome made = e2e::run("openssl",
                                       {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                                        "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1"},
                                       {}, onPath);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    service = std::make_unique<CloudServiceProcess>(std::vector<std::string>{"--cert", cert, "--key", key});
    ASSERT_GT(service->port(), 0);

    // Signed by hand because the address given by gateway() begins with http and does not fit this
    // service.
    const auto [target, body] = signedAuthenticate("1700000000999");
    httplib::SSLClient secure("127.0.0.1", service->port());
    // The certificate is signed by itself and by no authority the client knows, so verification
    // would end the connection before the request.
    secure.enable_server_certificate_verification(false);
    auto r = secure.Post(target.c_str(), body, "application/x-amf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_NE(r->get_header_value("Set-Cookie").find("Secure"), std::string::npos);
    // Plain HTTP is not answered there.
    httplib::Client plain("127.0.0.1", service->port());
    auto refused = plain.Post(target.c_str(), body, "application/x-amf");
    // Both endings count: the connection fails, or an answer comes that is not a success.
    EXPECT_TRUE(!refused || refused->status != 200);
}

// Runs the program directly, without the background process, since these starts end by themselves.
// Code 2 stands for a wrong command line, code 1 for a start that failed on its data, and 0 for
// help.
TEST(CloudServiceStart, BadStartsEndWithAClearMessageAndTheRightCode)
{
    const auto program = testing_support::binDir() / "bramble-cloud";
    testing_support::TempDir dir;

    const e2e::Outcome badOption =
        e2e::run(program, {"--port", "0", "--data", dir.path().string(), "--nope"});
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_NE(badOption.err.find("unknown option --nope"), std::string::npos) << badOption.err;
    EXPECT_NE(badOption.err.find("usage: bramble-cloud"), std::string::npos);

    // Help was asked for, so it goes to stdout, while the usage text after a wrong option goes to
    // stderr.
    const e2e::Outcome help = e2e::run(program, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--session-seconds"), std::string::npos);
    EXPECT_NE(help.out.find("--insights"), std::string::npos);

    // A plain file stands where a folder is needed, so the data folder below it cannot be created
    // whatever rights the test runs with.
    std::ofstream(dir.path() / "file") << "x";
    const e2e::Outcome noFolder =
        e2e::run(program, {"--port", "0", "--data", (dir.path() / "file" / "d").string()});
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_NE(noFolder.err.find("cannot be made"), std::string::npos) << noFolder.err;

    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    // Filler without the header of an SQLite file. The same bytes are compared again at the end,
    // so a start that replaced the file with a fresh database would be noticed.
    const std::string garbage(4096, '\x13');
    std::ofstream(data / "cloud.sqlite", std::ios::binary) << garbage;
    const e2e::Outcome corrupt = e2e::run(program, {"--port", "0", "--data", data.string()});
    EXPECT_EQ(corrupt.exitCode, 1);
    EXPECT_NE(corrupt.err.find("is not a readable database"), std::string::npos) << corrupt.err;
    std::ifstream in(data / "cloud.sqlite", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage) << "the file is left as it was";
}

// A stop request that comes during the start must not be lost, nor kill the process before it can
// close down.
TEST(CloudServiceStart, SigintStopsItCleanlyEvenAtOnce)
{
    testing_support::TempDir dir;
    e2e::Launch interrupted;
    interrupted.signal = SIGINT; // pending from the start, before the server runs
    const e2e::Outcome outcome = e2e::run(testing_support::binDir() / "bramble-cloud",
                                          {"--port", "0", "--data", dir.path().string()}, {}, interrupted);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // The closing message shows that the program ended by its own path, which the exit code alone
    // would not tell.
    EXPECT_NE(outcome.err.find("bramble-cloud: stopped"), std::string::npos) << outcome.err;
}

// A configuration that cannot be read costs the players one call, not the whole service.
TEST_F(CloudServiceRunTest, ABrokenConfigurationOnlyTakesGetConfigAway)
{
    testing_support::TempDir dir;
    // The text breaks off inside a list, so it cannot be parsed.
    std::ofstream(dir.path() / "config.json") << "{\"FBCredits\": [";
    service = std::make_unique<CloudServiceProcess>(
        std::vector<std::string>{"--config", (dir.path() / "config.json").string()});
    auto game = client();
    authenticate(*game);
    EXPECT_EQ(refusal(*game, [&](auto ok, auto err) { game->getConfig(ok, err); }), "no configuration");
    // The status check works without the configuration, as the sign-in above did.
    answer(*game, [&](auto ok, auto err) { game->checkSaveStatus(0, 0, ok, err); });
    const e2e::Outcome outcome = service->stop();
    EXPECT_EQ(outcome.exitCode, 0);
    // The start goes on in spite of the broken file, so this line in the log is how an operator
    // learns of it.
    EXPECT_NE(outcome.err.find("warning: no configuration to answer"), std::string::npos) << outcome.err;
}

} // namespace
