/*
 * Calls the cloud service's remote methods over a remoting connection. The service methods pack
 * their parameters into a positional argument array and go through callService() to call(), which
 * signs the gateway query, reopens the connection with it, arms a time-out and sends. connect()
 * must have stored an address first, otherwise call() fails the request at once. Answer, status,
 * failure and time-out all go to one AMFRequest, which is given the caller's two callbacks.
 */
#include "fw/tools/net/services/AMFCloudService.hpp"

#include "config/ConfigCloud.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/crypt/SHA1.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/AMFRequest.hpp"
#include "fw/tools/net/services/Batch.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/net/RemotingConnection.hpp"

#include <cmath>

namespace bramble {

using platform::Value;

namespace {

// Makes the signature lower-case whatever case the hash text arrives in; characters other than A
// to F pass unchanged.
std::string lowerHex(std::string hex)
{
    for (char& c : hex)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    return hex;
}

// Goes through a 64-bit integer because std::to_string on a double adds decimals: 1500.0 gives
// "1500" here, not "1500.000000".
std::string digits(double timeStamp)
{
    return std::to_string(static_cast<std::int64_t>(timeStamp));
}

} // namespace

AMFCloudService::AMFCloudService()
    : AMFCloudService(Options{ConfigCloud::SIGNING(), ConfigCloud::CALL_TIMEOUT()})
{
}

AMFCloudService::AMFCloudService(Options options) : _options(std::move(options)) {}

// Defined in this file because the header only forward-declares RemotingConnection, and unique_ptr
// needs the complete type to delete it.
AMFCloudService::~AMFCloudService() = default;

void AMFCloudService::connect(const std::string& url)
{
    // Only the bare address is stored. The query is added when opening, so signatures of earlier
    // calls do not pile up on it.
    _url = url;
    if (!_connection)
        _connection = std::make_unique<platform::net::RemotingConnection>();
    // _params is empty until the first call(), so a connect() made before that opens the plain
    // address.
    platform::Status opened = _connection->connect(url + _params);
    if (!opened) {
        // A null _connection is how call() learns that opening failed; the next connect() then
        // starts with a new object.
        _connection.reset();
        Log::e(Value::object({{"msg", "ERROR"}, {"detail", opened.error()}}));
    }
}

// The request can fail inside this call, when no address is stored or the connection cannot be
// opened, so callers must be ready for that before it returns.
void AMFCloudService::call(const std::string& method, Callback onComplete, Callback onError,
                           Value::Array args)
{
    // Shared by the three reply handlers and the time-out, so it lives until the last of them lets
    // go.
    auto request = std::make_shared<AMFRequest>(std::move(onComplete), std::move(onError));
    if (_url.empty()) {
        Log::e("ERROR - NOT CONNECTED");
        // Failed rather than dropped, so no caller waits for an answer that cannot come.
        request->onFailure("ERROR - NOT CONNECTED");
        return;
    }

    // An address that already has a query is extended: "gw?a=1" continues with "&t=...", while
    // "gw" continues with "?t=...".
    std::string query = _url.find('?') != std::string::npos ? "&" : "?";
    if (Consts::BASE_URL.empty())
        query += "sid=0&";
    double timeStamp = std::floor(platform::clock().wallMs());
    // Keeps the stamps rising when two calls fall in the same millisecond or the clock is set
    // back: with 1000 stored and the clock at 1000 or 990, this call uses 1001.
    if (timeStamp <= _oldTimeStamp)
        timeStamp = _oldTimeStamp + 1;
    _oldTimeStamp = timeStamp;
    const std::string t = digits(timeStamp);
    // The hash covers the stamp's digits followed directly by the signing string. Both places use
    // the same text t, so the stamp that is sent is exactly the one that was hashed.
    query += "t=" + t + "&h=" + lowerHex(SHA1::hex_sha1(t + _options.signing));
    _params = query;

    // Needed for every call, since the signature is part of the address being opened; _params must
    // be set before it. connect() assigns _url to itself here, which leaves it unchanged.
    connect(_url);
    if (!_connection) {
        request->onFailure("ERROR - the connection to the cloud service could not be opened.");
        return;
    }

    // Armed before sending, so the request already has its time-out if a reply arrives during the
    // send. Without a current runtime no timer is set, and the limit is only passed to the
    // connection below.
    if (platform::Runtime* runtime = platform::Runtime::current()) {
        // Holds the responder: the exchange may be over with the call still open.
        std::weak_ptr<bool> alive = _alive;
        request->setTimeout(runtime->callLater(_options.timeoutSeconds, [request, alive] {
            if (!alive.expired())
                request->onFailure("ERROR - No answer from server in time.");
        }));
    }
    // The handlers capture the request and not this client, so they do not depend on the client's
    // lifetime.
    _connection->call(
        method, std::move(args), _options.timeoutSeconds,
        [request](Value result) { request->onResult(result); },
        [request](Value status) { request->onStatus(status); },
        [request](std::string message) { request->onFailure(message); });
}

void AMFCloudService::callService(const std::string& name, Callback onComplete, Callback onError,
                                  Value::Array args)
{
    // Gives "service.name". The name is text sent to the server, so renaming a C++ method must
    // leave its string alone.
    call(Consts::CLOUD_SERVICE_NAME + "." + name, std::move(onComplete), std::move(onError),
         std::move(args));
}

void AMFCloudService::waitForActivity(int ms)
{
    // Returns at once when there is no connection, for instance before connect() or after a failed
    // opening.
    if (_connection)
        _connection->waitForActivity(ms);
}

void AMFCloudService::authenticate(const std::string& device, const std::string& nid,
                                   Callback onComplete, Callback onError,
                                   std::optional<std::string> socialToken)
{
    // The token is appended only when present, so the call carries two or three arguments and no
    // null placeholder.
    Value::Array args{device, nid};
    if (socialToken)
        args.emplace_back(std::move(*socialToken));
    callService("authenticate", std::move(onComplete), std::move(onError), std::move(args));
}

void AMFCloudService::setLocale(const std::string& locale, Callback onComplete, Callback onError)
{
    callService("setLocale", std::move(onComplete), std::move(onError), {locale});
}

void AMFCloudService::batch(const std::shared_ptr<Batch>& batch)
{
    // Both lambdas own the batch, which keeps it alive until the call is over even if the caller
    // drops its pointer.
    callService(
        "batch", [batch](const Value& answer) { batch->onBatchComplete(answer); },
        [batch](const Value& message) { batch->onBatchError(message); }, {batch->content()});
}

void AMFCloudService::checkSaveStatus(std::int32_t uidLocal, std::int32_t versionLocal,
                                      Callback onComplete, Callback onError)
{
    callService("checkSaveStatus", std::move(onComplete), std::move(onError),
                {uidLocal, versionLocal});
}

void AMFCloudService::deleteInbox(std::int32_t index, Callback onComplete, Callback onError,
                                  std::optional<std::string> applicationId)
{
    // The index stays first; an absent application id shortens the array instead of sending null.
    Value::Array args{index};
    if (applicationId)
        args.emplace_back(*applicationId);
    callService("deleteInbox", std::move(onComplete), std::move(onError), std::move(args));
}

void AMFCloudService::getConfig(Callback onComplete, Callback onError)
{
    callService("getConfig", std::move(onComplete), std::move(onError));
}

void AMFCloudService::getFriends(const std::string& accessToken,
                                 const std::optional<std::vector<std::string>>& fields,
                                 Callback onComplete, Callback onError)
{
    // The fields travel as JSON text in one argument, such as ["a","b"]. No list and an empty list
    // both give "[]", so the server cannot tell them apart.
    Value list = Value::array();
    if (fields)
        for (const std::string& field : *fields)
            list.push(field);
    callService("getFriends", std::move(onComplete), std::move(onError),
                {accessToken, platform::toJson(list)});
}

void AMFCloudService::getInbox(Callback onComplete, Callback onError,
                               std::optional<std::string> applicationId)
{
    Value::Array args;
    if (applicationId)
        args.emplace_back(*applicationId);
    callService("getInbox", std::move(onComplete), std::move(onError), std::move(args));
}

void AMFCloudService::pullData(Callback onComplete, Callback onError)
{
    callService("pullData", std::move(onComplete), std::move(onError));
}

void AMFCloudService::pushData(const std::string& data, std::int32_t versionLocal,
                               Callback onComplete, Callback onError)
{
    callService("pushData", std::move(onComplete), std::move(onError), {data, versionLocal});
}

void AMFCloudService::resetVersion(Callback onComplete, Callback onError)
{
    callService("resetVersion", std::move(onComplete), std::move(onError));
}

void AMFCloudService::resolveConflict(Callback onComplete, Callback onError)
{
    callService("resolveConflict", std::move(onComplete), std::move(onError));
}

void AMFCloudService::sendNotification(const std::string& auid, const std::string& message,
                                       const std::string& type, Callback onComplete,
                                       Callback onError)
{
    callService("sendNotification", std::move(onComplete), std::move(onError),
                {auid, message, type});
}

void AMFCloudService::sendOpenGraph(const std::string& accessToken, const std::string& action,
                                    const std::string& object, const std::string& title,
                                    const std::string& description, const std::string& image,
                                    const std::string& link, bool explicitShare,
                                    Callback onComplete, Callback onError)
{
    // The four texts travel together as one JSON string in fourth place, and the share flag
    // follows as the number 1 or 0, not as a Boolean.
    const Value story = Value::object(
        {{"title", title}, {"description", description}, {"image", image}, {"link", link}});
    callService("sendOpenGraph", std::move(onComplete), std::move(onError),
                {accessToken, action, object, platform::toJson(story), explicitShare ? 1 : 0});
}

void AMFCloudService::setCRM(const Value& data, Callback onComplete, Callback onError)
{
    // Passes the value itself as the argument, unlike getFriends() and sendOpenGraph(), which turn
    // theirs into JSON text first.
    callService("setCRM", std::move(onComplete), std::move(onError), {data});
}

void AMFCloudService::setInbox(const std::string& auid, const std::string& data,
                               Callback onComplete, Callback onError)
{
    callService("setInbox", std::move(onComplete), std::move(onError), {auid, data});
}

void AMFCloudService::setNotificationToken(const std::string& notificationToken,
                                           Callback onComplete, Callback onError)
{
    callService("setNotificationToken", std::move(onComplete), std::move(onError),
                {notificationToken});
}

void AMFCloudService::verifyInapp(const std::string& platform, const std::string& receipt,
                                  const std::string& signature, Callback onComplete,
                                  Callback onError)
{
    // Nothing is checked locally: the three texts are forwarded in this order and the outcome
    // arrives through the callbacks.
    callService("verifyInapp", std::move(onComplete), std::move(onError),
                {platform, receipt, signature});
}

void AMFCloudService::confirmTestPayment(const std::string& productId, Callback onComplete, Callback onError)
{
    callService("confirmTestPayment", std::move(onComplete), std::move(onError), {productId});
}

void AMFCloudService::getAppleRates(const std::string& currency, Callback onComplete,
                                    Callback onError)
{
    callService("getAppleRates", std::move(onComplete), std::move(onError), {currency});
}

void AMFCloudService::getExchangeRate(const std::string& currency, Callback onComplete,
                                      Callback onError)
{
    callService("getExchangeRate", std::move(onComplete), std::move(onError), {currency});
}

} // namespace bramble
