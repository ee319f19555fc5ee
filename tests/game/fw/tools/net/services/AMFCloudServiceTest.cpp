/*
 * Drives AMFCloudService against a fake gateway and checks both what is sent and how calls end. A
 * test connects the service, starts calls with the callbacks of an Outcome, then steps the runtime
 * until the answers are in. Outcome counts completions and errors separately, so a call that ends
 * twice or in the wrong callback shows up. FakeGateway records the requests as Seen entries and
 * can be told how to answer a method. The clock and runtime are advanced by hand, and the fixture
 * clears the global log and base address around a test.
 */
#include "fw/tools/net/services/AMFCloudService.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/crypt/SHA1.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/Batch.hpp"
#include "platform/core/Json.hpp"
#include "platform/net/AmfEnvelope.hpp"
#include "support/FakeGateway.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"
#include "support/RecordingLogger.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using bramble::AMFCloudService;
using bramble::Batch;
using platform::Bytes;
using platform::Result;
using platform::Value;
using namespace platform::net;

namespace {

// The gateway and the service are built with this same key, so signatures can be checked. Tests
// also search for it in the log and in the sent arguments, where it must not appear.
const std::string kSigning(256, 'k');

using testing_support::FakeGateway;
using Answer = FakeGateway::Answer;
using Seen = FakeGateway::Seen;

// Counts each callback of one call.
struct Outcome {
    int completes = 0;
    int errors = 0;
    Value last;
    // The callbacks hold a pointer to this Outcome, so it must stay in place and alive until the
    // call can no longer answer.
    bramble::ICloudService::Callback onComplete()
    {
        return [this](const Value& v) {
            ++completes;
            last = v;
        };
    }
    bramble::ICloudService::Callback onError()
    {
        return [this](const Value& v) {
            ++errors;
            last = v;
        };
    }
    // True from the first callback on, whichever it was. It does not show a repeated callback, so
    // tests that care compare the counters as well.
    bool ended() const { return completes + errors > 0; }
};

class AMFCloudServiceTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        // The logger list and BASE_URL are global, so a value left by one test would otherwise
        // change the requests and log counts of the next.
        bramble::Log::addLogger(log);
        bramble::Consts::BASE_URL.clear();
    }
    void TearDown() override
    {
        bramble::Log::reset();
        bramble::Consts::BASE_URL.clear();
    }

    // Each check first gives the service a short wait for activity, then asks the condition. A
    // false result means the condition was not met, so callers wrap it in ASSERT_TRUE before
    // reading results.
    bool drive(const std::function<bool()>& done)
    {
        return testing_support::driveUntil(runtime, [&] {
            service->waitForActivity(5);
            return done();
        });
    }
    // Runs the loop a little longer, so a second answer to an ended call would show.
    void settle()
    {
        for (int n = 0; n < 20; ++n) {
            service->waitForActivity(5);
            runtime.step();
        }
    }

    // Members are destroyed in reverse order, so the service goes first, while the gateway and the
    // log still exist.
    FakeGateway gateway{kSigning};
    std::shared_ptr<testing_support::RecordingLogger> log =
        std::make_shared<testing_support::RecordingLogger>();
    std::unique_ptr<AMFCloudService> service =
        std::make_unique<AMFCloudService>(AMFCloudService::Options{kSigning, 30});
};

TEST_F(AMFCloudServiceTest, SignsEveryCallWithARisingTimeStampAndKeepsTheSessionCookie)
{
    service->connect(gateway.url());
    Outcome first, second, third;
    service->authenticate("desktop", "7", first.onComplete(), first.onError());
    // The manual clock stands still: the same millisecond for every call.
    service->getConfig(second.onComplete(), second.onError());
    // The third call now sees a wall time 5000 ms before the first one, yet its stamp must still
    // be higher.
    clock.advanceMs(-5000); // the clock set back
    service->pullData(third.onComplete(), third.onError());
    ASSERT_TRUE(drive([&] { return first.ended() && second.ended() && third.ended(); }));

    EXPECT_EQ(first.completes + second.completes + third.completes, 3);
    EXPECT_EQ(gateway.badSignatures(), 0);
    std::vector<Seen> seen = gateway.seen();
    ASSERT_EQ(seen.size(), 3u);
    // Requests may arrive in another order than they were started, so they are looked up by
    // method. This works because each method is called once here.
    std::map<std::string, Seen> byMethod;
    for (const Seen& s : seen)
        byMethod[s.method] = s;
    auto stamp = [&](const std::string& method) {
        const std::string& q = byMethod.at(method).query;
        EXPECT_TRUE(q.starts_with("sid=0&t=")) << q;
        // The prefix "sid=0&t=" has 8 characters, so reading starts at the first digit of the
        // stamp and stops at the first character that is not a digit.
        return std::strtoll(q.c_str() + 8, nullptr, 10);
    };
    const long long t0 = stamp("CloudService.authenticate");
    // The clock was set back by 5000 ms after this call, so adding them gives the time at which it
    // was stamped. The other two stamps rise by one each, though the clock stood still and then
    // went back.
    EXPECT_EQ(t0, static_cast<long long>(clock.wallMs() + 5000));
    EXPECT_EQ(stamp("CloudService.getConfig"), t0 + 1);
    EXPECT_EQ(stamp("CloudService.pullData"), t0 + 2);
    EXPECT_EQ(byMethod.at("CloudService.authenticate").args.size(), 2u);

    // The session set by the first answer rides on the next call.
    Outcome later;
    service->getInbox(later.onComplete(), later.onError());
    ASSERT_TRUE(drive([&] { return later.ended(); }));
    // The three earlier calls have ended, so the last request seen is this one.
    EXPECT_EQ(gateway.seen().back().cookie, "session=abc");

    for (const Seen& s : gateway.seen())
        for (const Value& arg : s.args)
            EXPECT_EQ(platform::toJson(arg).find(kSigning), std::string::npos);
    EXPECT_FALSE(log->contains(kSigning));
}

TEST_F(AMFCloudServiceTest, ASocialTokenIsTheThirdArgumentOnlyWhenGiven)
{
    service->connect(gateway.url());
    Outcome plain, social;
    service->authenticate("facebook", "1001", plain.onComplete(), plain.onError());
    service->authenticate("facebook", "1001", social.onComplete(), social.onError(), std::string("SOCIAL-TOKEN"));
    ASSERT_TRUE(drive([&] { return plain.ended() && social.ended(); }));
    std::vector<Value::Array> sent;
    for (const Seen& s : gateway.seen())
        sent.push_back(s.args);
    // The arrival order is not fixed. Sorting by length puts the call with two arguments before
    // the one with three.
    std::sort(sent.begin(), sent.end(), [](const Value::Array& a, const Value::Array& b) { return a.size() < b.size(); });
    EXPECT_EQ(sent, (std::vector<Value::Array>{{"facebook", "1001"}, {"facebook", "1001", "SOCIAL-TOKEN"}}));
    EXPECT_FALSE(log->contains("SOCIAL-TOKEN"));
}

TEST_F(AMFCloudServiceTest, QueryFollowsTheAddressAndTheBuild)
{
    struct Case {
        const char* path;
        const char* baseUrl;
        const char* expectedStart;
    };
    // An address that already has a query gets the parameters joined with &, otherwise with ?. A
    // base address that is set leaves out the sid parameter, so the query starts at t.
    const Case cases[] = {
        {"/gateway/", "", "sid=0&t="},
        {"/gateway/?app=1", "", "app=1&sid=0&t="},
        {"/gateway/", "https://page.example/", "t="},
    };
    for (const Case& c : cases) {
        // The base address is set before connect(), and the same service is connected again for
        // each case.
        bramble::Consts::BASE_URL = c.baseUrl;
        service->connect(gateway.url(c.path));
        Outcome o;
        service->getConfig(o.onComplete(), o.onError());
        ASSERT_TRUE(drive([&] { return o.ended(); })) << c.path;
        // The signature check after the loop covers all three query shapes together.
        const std::string q = gateway.seen().back().query;
        EXPECT_TRUE(q.starts_with(c.expectedStart)) << q;
        EXPECT_EQ(q.find("?"), std::string::npos) << q;
        EXPECT_EQ(service->params().front(), std::string(c.path).find('?') == std::string::npos ? '?' : '&');
    }
    EXPECT_EQ(gateway.badSignatures(), 0);
}

TEST_F(AMFCloudServiceTest, SendsTheArgumentsOfEachOperation)
{
    service->connect(gateway.url());
    Outcome o[6];
    // The two getFriends calls differ only in the optional list, to show what is sent when it is
    // absent.
    service->getFriends("tok", std::nullopt, o[0].onComplete(), o[0].onError());
    service->getFriends("tok", std::vector<std::string>{"auid"}, o[1].onComplete(), o[1].onError());
    service->getInbox(o[2].onComplete(), o[2].onError());
    service->deleteInbox(3, o[3].onComplete(), o[3].onError(), std::string("184"));
    service->sendOpenGraph("tok", "askfor", "ticket", "T", "D", "img", "lnk", false,
                           o[4].onComplete(), o[4].onError());
    service->checkSaveStatus(12, 4, o[5].onComplete(), o[5].onError());
    ASSERT_TRUE(drive([&] {
        for (const Outcome& x : o)
            if (!x.ended())
                return false;
        return true;
    }));

    std::map<std::string, std::vector<Value::Array>> calls;
    for (const Seen& s : gateway.seen())
        calls[s.method].push_back(s.args);
    ASSERT_EQ(calls["CloudService.getFriends"].size(), 2u);
    std::vector<std::string> lists;
    for (const Value::Array& args : calls["CloudService.getFriends"]) {
        ASSERT_EQ(args.size(), 2u);
        lists.push_back(args[1].asString());
    }
    std::sort(lists.begin(), lists.end());
    // A missing list is sent as the text of an empty JSON array. The filled list sorts first
    // because a quote comes before a closing bracket in character order.
    EXPECT_EQ(lists, (std::vector<std::string>{"[\"auid\"]", "[]"}));
    EXPECT_TRUE(calls["CloudService.getInbox"].at(0).empty());
    const Value::Array& del = calls["CloudService.deleteInbox"].at(0);
    ASSERT_EQ(del.size(), 2u);
    EXPECT_EQ(del[0].asInt(), 3);
    EXPECT_EQ(del[1].asString(), "184");
    const Value::Array& og = calls["CloudService.sendOpenGraph"].at(0);
    ASSERT_EQ(og.size(), 5u);
    // The boolean false is expected to arrive as the number 0.
    EXPECT_EQ(og[4].asInt(-1), 0);
    // The fourth argument is itself JSON text, so it is parsed before its link field can be
    // checked.
    Result<Value> story = platform::parseJson(og[3].asString());
    ASSERT_TRUE(story);
    EXPECT_EQ(story.value()["link"].asString(), "lnk");
    const Value::Array& status = calls["CloudService.checkSaveStatus"].at(0);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].asInt(), 12);
    EXPECT_EQ(status[1].asInt(), 4);
}

TEST_F(AMFCloudServiceTest, EachCallEndsOnceInTheCallbackItsAnswerCalls)
{
    struct Case {
        const char* name;
        Answer answer;
        bool completes;
        const char* errorText; // nullptr: the error carries the status record
    };
    const Case cases[] = {
        {"result", {Answer::Kind::Result, Value::object({{"auid", "42"}})}, true, nullptr},
        {"empty result", {Answer::Kind::Result, nullptr}, false,
         "ERROR - No data retrieved from server."},
        {"error status", {Answer::Kind::Status, Value::object({{"level", "error"}, {"code", "Denied"}})},
         false, nullptr},
        {"malformed reply", {Answer::Kind::Garbage, 1}, false, ""},
    };
    service->connect(gateway.url());
    for (const Case& c : cases) {
        // The answer for this method is replaced in each round, while the connection stays the
        // same.
        gateway.answer("CloudService.authenticate", c.answer);
        Outcome o;
        service->authenticate("desktop", "7", o.onComplete(), o.onError());
        ASSERT_TRUE(drive([&] { return o.ended(); })) << c.name;
        // Waiting on after the first callback gives a wrong second one time to arrive before the
        // counters are compared.
        settle();
        EXPECT_EQ(o.completes, c.completes ? 1 : 0) << c.name;
        EXPECT_EQ(o.errors, c.completes ? 0 : 1) << c.name;
        if (c.completes) {
            EXPECT_EQ(o.last["auid"].asString(), "42");
        } else if (c.errorText && *c.errorText) {
            EXPECT_EQ(o.last.asString(), c.errorText) << c.name;
        } else if (!c.errorText) {
            EXPECT_EQ(o.last["code"].asString(), "Denied");
        }
    }
    // The transport failure of the malformed reply is logged as an error.
    EXPECT_EQ(log->count("e:"), 1u);
}

TEST_F(AMFCloudServiceTest, AnswersReachTheirOwnCallsWhateverTheirOrder)
{
    // This lets the later call be answered ahead of the earlier one.
    gateway.holdUntil("CloudService.getConfig", "CloudService.pullData");
    service->connect(gateway.url());
    Outcome config, pull;
    service->getConfig(config.onComplete(), config.onError());
    service->pullData(pull.onComplete(), pull.onError());
    ASSERT_TRUE(drive([&] { return config.ended() && pull.ended(); }));
    // No answer was set for these methods, and the gateway then returns the method name, which
    // shows which answer reached which callback.
    EXPECT_EQ(config.last.asString(), "CloudService.getConfig");
    EXPECT_EQ(pull.last.asString(), "CloudService.pullData");
}

TEST_F(AMFCloudServiceTest, ACallWithoutAnAnswerFailsAfterTheTimeOut)
{
    // The new service has a time-out of 0.5 and starts unconnected, so it needs its own connect().
    service = std::make_unique<AMFCloudService>(AMFCloudService::Options{kSigning, 0.5});
    service->connect(gateway.url());

    // A status that is not an error leaves the call open until the time-out.
    gateway.answer("CloudService.getConfig",
                   {Answer::Kind::Status, Value::object({{"level", "status"}})});
    Outcome open;
    service->getConfig(open.onComplete(), open.onError());
    // The status triggers no callback, so the log line is the sign that it has arrived.
    ASSERT_TRUE(drive([&] { return log->count("d:") == 1; })); // the status came
    settle();
    EXPECT_FALSE(open.ended());
    // Moving on by 0.6 passes the 0.5 limit, and the error must be there as soon as advance()
    // returns.
    runtime.advance(0.6);
    EXPECT_EQ(open.errors, 1);

    // A gateway that never answers: the request itself times out.
    gateway.answer("CloudService.pullData", {Answer::Kind::Never, nullptr});
    Outcome never;
    service->pullData(never.onComplete(), never.onError());
    ASSERT_TRUE(drive([&] { return never.ended(); }));
    settle();
    // Passing the time limit again shows that an already failed call is not failed a second time
    // by its timer.
    runtime.advance(1);
    EXPECT_EQ(never.errors, 1);
    EXPECT_EQ(never.completes, 0);
}

TEST_F(AMFCloudServiceTest, NoGatewayOrARefusedConnectionEndsInTheError)
{
    Outcome before;
    service->getConfig(before.onComplete(), before.onError());
    // The error is expected before the loop runs at all, so the callback is called inside
    // getConfig().
    EXPECT_EQ(before.errors, 1);
    EXPECT_TRUE(log->contains("ERROR - NOT CONNECTED"));

    // A port bound and closed without listening: nothing answers there.
    int freePort = 0;
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port field is zero, so the system picks a free port, and getsockname() then reads
        // back which one it was.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        freePort = ntohs(address.sin_port);
        ::close(fd);
    }
    service->connect("http://127.0.0.1:" + std::to_string(freePort) + "/gateway/");
    Outcome refused;
    service->getConfig(refused.onComplete(), refused.onError());
    ASSERT_TRUE(drive([&] { return refused.ended(); }));
    EXPECT_EQ(refused.errors, 1);

    // An address the connection cannot open fails at once, and the next good one works.
    service->connect("file:///etc/passwd");
    Outcome bad;
    service->getConfig(bad.onComplete(), bad.onError());
    // This failure also comes at once, with no driving of the loop.
    EXPECT_EQ(bad.errors, 1);
    service->connect(gateway.url());
    Outcome good;
    service->getConfig(good.onComplete(), good.onError());
    ASSERT_TRUE(drive([&] { return good.ended(); }));
    EXPECT_EQ(good.completes, 1);
}

TEST_F(AMFCloudServiceTest, BatchRoutesEachEntryAndIdsContinueAcrossBatches)
{
    auto first = std::make_shared<Batch>();
    Outcome a, b, c;
    first->add("CloudService.getConfig", a.onComplete(), a.onError());
    first->add("CloudService.pullData", b.onComplete(), b.onError(), {Value(1)});
    // The ids are read from the packed content instead of being fixed, because the numbering goes
    // on from batches made earlier in the same process.
    Result<Value> packed = platform::parseJson(first->content());
    ASSERT_TRUE(packed);
    ASSERT_EQ(packed.value().size(), 2u);
    const std::int64_t firstId = packed.value().at(0)["id"].asInt();
    EXPECT_EQ(packed.value().at(1)["id"].asInt(), firstId + 1);
    EXPECT_EQ(packed.value().at(1)["method"].asString(), "CloudService.pullData");

    // The three entries cover three routes: "cfg" completes the first call, a null result fails
    // the second, and an entry without an id must disturb neither.
    gateway.answer("CloudService.batch",
                   {Answer::Kind::Result,
                    Value::array({Value::object({{"id", firstId}, {"results", "cfg"}}),
                                  Value::object({{"id", firstId + 1}, {"results", nullptr}}),
                                  Value::object({{"results", "orphan"}})})});
    service->connect(gateway.url());
    service->batch(first);
    ASSERT_TRUE(drive([&] { return a.ended() && b.ended(); }));
    EXPECT_EQ(a.completes, 1);
    EXPECT_EQ(a.last.asString(), "cfg");
    EXPECT_EQ(b.errors, 1);
    // The error for one empty entry and the error for a whole empty answer are spelled
    // differently, and both are compared exactly.
    EXPECT_EQ(b.last.asString(), "ERROR - No data retreived from server.");
    // The whole batch travels as one text argument, equal to what content() returns.
    EXPECT_EQ(gateway.seen().back().args.at(0).asString(), first->content());

    // A failed batch fails every packed call; the next batch's ids follow on.
    auto second = std::make_shared<Batch>();
    second->add("CloudService.getInbox", c.onComplete(), c.onError());
    // The first batch used firstId and firstId + 1, so this single entry gets firstId + 2.
    EXPECT_EQ(platform::parseJson(second->content()).value().at(0)["id"].asInt(), firstId + 2);
    gateway.answer("CloudService.batch", {Answer::Kind::Result, nullptr});
    service->batch(second);
    ASSERT_TRUE(drive([&] { return c.ended(); }));
    EXPECT_EQ(c.errors, 1);
    EXPECT_EQ(c.last.asString(), "ERROR - No data retrieved from server.");
}

} // namespace
