#pragma once

#include "SocialPeople.hpp"
#include "SocialTokens.hpp"
#include "Store.hpp"

#include "platform/core/Value.hpp"
#include "platform/net/AmfEnvelope.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace cloudsvc {

struct ServiceOptions {
    std::string signing; // never logged, never answered
    std::string serviceName = "CloudService";
    std::int64_t sessionSeconds = 3600;
    // The key of the game's test store, whose receipts verifyInapp checks; never logged. Empty:
    // every receipt is refused.
    std::string testStoreKey;
    // The social network's test people: "facebook" sessions, friends and the inbox go by them.
    SocialPeople people;
};

// What the HTTP layer hands over of one request besides its packet.
struct Request {
    std::string appid;  // from the gateway path
    std::string t;      // query "t"
    std::string h;      // query "h"
    std::string cookie; // the client cookie's value, "" when none came
};

struct Reply {
    platform::net::AmfPacket packet;
    std::string newCookie; // a cookie to set, "" when the client's own is kept
};

// The cloud service's rules, without HTTP: checks the signature and the time stamp of a request,
// finds its client by cookie, and answers each body of its packet under "/N/onResult" or
// "/N/onStatus".
class Service {
public:
    using Clock = std::function<std::int64_t()>; // Unix seconds
    using LogSink = std::function<void(const std::string&)>;

    static constexpr const char* kCookieName = "bramble_cloud";

    // The store must outlive the service. The sink gets one line per call.
    Service(Store& store, ServiceOptions options, Clock clock = {}, LogSink log = {});
    // Its token checks hold on to its own options.
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Reply handle(const Request& request, const platform::net::AmfPacket& packet);
    // A request whose packet could not be read: only logged.
    void refuseMalformed();

    // The error status of a refusal: {level: "error", code, description}.
    static platform::Value errorStatus(const std::string& code, const std::string& description);

private:
    struct Call;
    // An answer, or the error status that refuses the call.
    struct Outcome {
        Outcome() = default;
        Outcome(platform::Value answer) : value(std::move(answer)) {}
        Outcome(platform::Value status, bool success, std::string why)
            : value(std::move(status)), ok(success), reason(std::move(why))
        {
        }
        platform::Value value;
        bool ok = true;
        std::string reason; // the log line's outcome when not a plain "ok"
    };
    using Handler = Outcome (Service::*)(Call&);

    static Outcome refused(const std::string& code, const std::string& description);
    static Outcome storeFailed();
    Outcome dispatch(const std::string& method, const platform::Value& args, Call& call, bool inBatch);
    Outcome sessionOf(Call& call);
    // The configuration file's object, none when there is no readable one; a failure when the
    // store cannot be reached.
    platform::Result<std::optional<platform::Value>> configuration();

    Outcome authenticate(Call& call);
    Outcome setLocale(Call& call);
    Outcome batch(Call& call);
    Outcome checkSaveStatus(Call& call);
    Outcome deleteInbox(Call& call);
    Outcome getConfig(Call& call);
    Outcome getFriends(Call& call);
    Outcome getInbox(Call& call);
    Outcome pullData(Call& call);
    Outcome pushData(Call& call);
    Outcome resetVersion(Call& call);
    Outcome resolveConflict(Call& call);
    Outcome sendNotification(Call& call);
    Outcome sendOpenGraph(Call& call);
    Outcome setCRM(Call& call);
    Outcome setInbox(Call& call);
    Outcome setNotificationToken(Call& call);
    Outcome verifyInapp(Call& call);
    Outcome confirmTestPayment(Call& call);
    Outcome getAppleRates(Call& call);
    Outcome getExchangeRate(Call& call);

    void logCall(const std::string& method, std::int64_t auid, const std::string& outcome, double ms);
    // The person of a token argument that is good now; null when it is not; a failure when the
    // store cannot be reached.
    platform::Result<const SocialPerson*> socialPerson(const platform::Value& token, std::int64_t now);
    // The social id of an account of kind "facebook"; "" for any other account.
    platform::Result<std::string> socialIdOf(std::int64_t auid);

    Store& _store;
    ServiceOptions _options;
    SocialTokens _socialTokens{_store, _options.people};
    Clock _clock;
    LogSink _log;
    std::map<std::string, Handler, std::less<>> _handlers;
};

} // namespace cloudsvc
