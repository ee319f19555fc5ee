/*
 * Posts JSON to the service under one base address and turns whatever comes of it into a single
 * object, either the parsed answer or an error object built here. The address is judged once, at
 * construction, and a refused one makes each post fail without touching the network. Exchanges and
 * scheduled calls still under way are kept in lists so that the destructor can cancel them, and
 * finished ones are swept out when the next is added.
 */
#include "platform/social/SocialStandInClient.hpp"

#include "platform/core/Json.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/net/UrlParts.hpp"
#include "platform/storage/Settings.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform::social {

namespace {

// Stands where an HTTP status would go when there is no usable one; being negative, it cannot be
// mistaken for a real status.
constexpr std::int64_t kNoAnswer = -1;
constexpr const char* kNetwork = "NetworkException";

bool isLoopbackHost(const std::string& host)
{
    // A dotted address only: "127.0.0.1.example" is a name anywhere.
    const bool dotted = std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    return host == "localhost" || host == "::1" || (dotted && host.rfind("127.", 0) == 0);
}

} // namespace

SocialStandInClient::SocialStandInClient()
    : SocialStandInClient(storage::Settings::getString(URL_SETTING, DEFAULT_URL))
{
}

SocialStandInClient::SocialStandInClient(std::string baseUrl) : _baseUrl(std::move(baseUrl))
{
    // Paths start with a slash, so one left at the end of the address would be doubled in
    // "…47020//social/login".
    while (!_baseUrl.empty() && _baseUrl.back() == '/')
        _baseUrl.pop_back();
    _allowed = isAllowedAddress(_baseUrl);
    // The address is not shown: a refused one may carry anything.
    if (!_allowed)
        logWarning("local social network: the address is refused (https, or http on this machine only); "
                   "every call fails");
}

SocialStandInClient::~SocialStandInClient()
{
    for (net::UrlLoader::Handle& exchange : _exchanges)
        exchange.cancel();
    for (ScheduledCall& call : _calls)
        call.cancel();
}

bool SocialStandInClient::isAllowedAddress(const std::string& url)
{
    const std::optional<net::UrlParts> parts = net::parseUrl(url);
    if (!parts)
        return false;
    return parts->scheme == "https" || isLoopbackHost(parts->host);
}

Value SocialStandInClient::errorObject(const std::string& message, const std::string& type, std::int64_t code)
{
    return Value::object({{"error", Value::object({{"message", message}, {"type", type}, {"code", code}})}});
}

// Doubles as the test for an error: an error object with a missing or empty message still gives
// "unknown error", so no value means that the answer holds no error object.
std::optional<std::string> SocialStandInClient::errorMessage(const Value& answer)
{
    const Value& error = answer.get("error");
    if (!error.isObject())
        return std::nullopt;
    const Value& message = error.get("message");
    return message.isString() && !message.asString().empty() ? message.asString() : "unknown error";
}

// Needs a current Runtime and throws without one, since the call could then never run.
void SocialStandInClient::later(std::function<void()> call)
{
    Runtime* runtime = Runtime::current();
    if (!runtime)
        throw std::logic_error("local social network: no loop to answer on");
    // Calls that have run or been cancelled are dropped here, which keeps the list from growing
    // over a long session.
    std::erase_if(_calls, [](const ScheduledCall& pending) { return !pending.pending(); });
    _calls.push_back(runtime->callLater(0, std::move(call)));
}

// onObject is called without a test for emptiness, so callers must pass a real function.
void SocialStandInClient::post(const std::string& path, const Value& body, OnObject onObject)
{
    if (!_allowed) {
        later([onObject = std::move(onObject)] {
            onObject(errorObject("The social network's address is refused.", kNetwork, kNoAnswer));
        });
        return;
    }
    net::HttpRequest request;
    request.method = net::HttpMethod::Post;
    request.url = _baseUrl + path;
    request.contentType = "application/json";
    const std::string json = toJson(body);
    request.body.assign(json.begin(), json.end());
    std::weak_ptr<bool> alive = _alive;
    std::erase_if(_exchanges, [](const net::UrlLoader::Handle& exchange) { return !exchange.pending(); });
    _exchanges.push_back(net::UrlLoader::send(
        std::move(request),
        [alive, path, onObject](int status, Bytes bytes) {
            // Checked before anything is handed on, because the callbacks capture objects that may
            // have gone together with the client.
            if (alive.expired())
                return;
            Result<Value> parsed =
                parseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            const bool ok = status >= 200 && status < 300;
            // An object is passed on for a 2xx, or for another status if it holds an error. A 400
            // with {"error": {...}} goes through unchanged; a 500 with an HTML page becomes an
            // error with code 500; a 200 with a JSON array becomes one with code -1.
            if (parsed && parsed.value().isObject() && (ok || errorMessage(parsed.value()))) {
                onObject(parsed.value());
                return;
            }
            logWarning("local social network: " + path + " answered " + std::to_string(status) +
                       (ok ? " with no object" : " with no error object"));
            onObject(ok ? errorObject("The social network's answer is malformed.", kNetwork, kNoAnswer)
                        : errorObject("The social network answered HTTP " + std::to_string(status) + ".",
                                      kNetwork, status));
        },
        [alive, path, onObject](const std::string& message) {
            if (alive.expired())
                return;
            // The transfer's own message goes to the log alone; the caller gets a general text.
            logWarning("local social network: " + path + " got no answer: " + message);
            onObject(errorObject("The social network could not be reached.", kNetwork, kNoAnswer));
        }));
}

} // namespace platform::social
