#include "platform/social/LocalSocialNetwork.hpp"

#include "platform/core/Json.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/net/UrlParts.hpp"
#include "platform/storage/Settings.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::social {

namespace {

constexpr std::int64_t kInvalidToken = 190;
constexpr std::int64_t kNoAnswer = -1;
constexpr const char* kOAuth = "OAuthException";
constexpr const char* kNetwork = "NetworkException";
constexpr const char* kNoLogin = "No open login.";

Value textList(const std::vector<std::string>& texts)
{
    Value list = Value::array();
    for (const std::string& text : texts)
        list.push(text);
    return list;
}

std::vector<std::string> textsOf(const Value& list)
{
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        if (item.isString())
            texts.push_back(item.asString());
    return texts;
}

bool isLoopbackHost(const std::string& host)
{
    // A dotted address only: "127.0.0.1.example" is a name anywhere.
    const bool dotted = std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    return host == "localhost" || host == "::1" || (dotted && host.rfind("127.", 0) == 0);
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork() : LocalSocialNetwork(storage::Settings::getString(URL_SETTING, DEFAULT_URL))
{
}

LocalSocialNetwork::LocalSocialNetwork(std::string baseUrl) : _baseUrl(std::move(baseUrl))
{
    while (!_baseUrl.empty() && _baseUrl.back() == '/')
        _baseUrl.pop_back();
    _allowed = isAllowedAddress(_baseUrl);
    // The address is not shown: a refused one may carry anything.
    if (!_allowed)
        logWarning("local social network: the address is refused (https, or http on this machine only); "
                   "every call fails");
}

LocalSocialNetwork::~LocalSocialNetwork()
{
    for (net::UrlLoader::Handle& exchange : _exchanges)
        exchange.cancel();
    for (ScheduledCall& call : _calls)
        call.cancel();
}

bool LocalSocialNetwork::isAllowedAddress(const std::string& url)
{
    const std::optional<net::UrlParts> parts = net::parseUrl(url);
    if (!parts)
        return false;
    return parts->scheme == "https" || isLoopbackHost(parts->host);
}

void LocalSocialNetwork::init(const std::string&)
{
    logInfo("local social network: ready");
}

void LocalSocialNetwork::activateApp(const std::string&)
{
    if (_logging)
        logInfo("local social network: application opened");
}

Value LocalSocialNetwork::errorObject(const std::string& message, const std::string& type, std::int64_t code)
{
    return Value::object({{"error", Value::object({{"message", message}, {"type", type}, {"code", code}})}});
}

std::optional<std::string> LocalSocialNetwork::errorMessage(const Value& answer)
{
    const Value& error = answer.get("error");
    if (!error.isObject())
        return std::nullopt;
    const Value& message = error.get("message");
    return message.isString() && !message.asString().empty() ? message.asString() : "unknown error";
}

SocialNetworkExtension::Outcome LocalSocialNetwork::failure(const std::string& message)
{
    return Outcome{false, false, message};
}

void LocalSocialNetwork::later(std::function<void()> call)
{
    Runtime* runtime = Runtime::current();
    if (!runtime)
        throw std::logic_error("local social network: no loop to answer on");
    std::erase_if(_calls, [](const ScheduledCall& pending) { return !pending.pending(); });
    _calls.push_back(runtime->callLater(0, std::move(call)));
}

void LocalSocialNetwork::post(const std::string& path, const Value& body, OnObject onObject)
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
    // Only the path is logged: the bodies hold tokens.
    _exchanges.push_back(net::UrlLoader::send(
        std::move(request),
        [alive, path, onObject](int status, Bytes bytes) {
            if (alive.expired())
                return;
            Result<Value> parsed = parseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            const bool ok = status >= 200 && status < 300;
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
            logWarning("local social network: " + path + " got no answer: " + message);
            onObject(errorObject("The social network could not be reached.", kNetwork, kNoAnswer));
        }));
}

void LocalSocialNetwork::dropRefused(const Value& answer, const std::string& token)
{
    const Value& error = answer.get("error");
    if (error.isObject() && error.get("code").asInt() == kInvalidToken && !token.empty() && token == _token) {
        logInfo("local social network: the login was refused; it is closed");
        _token.clear();
        _expires = 0;
        _granted.clear();
    }
}

void LocalSocialNetwork::openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                        OutcomeCallback onOutcome, bool allowLoginUI)
{
    if (!allowLoginUI || !_chooser) {
        logInfo("local social network: a login needs the person chooser");
        later([onOutcome = std::move(onOutcome)] {
            if (onOutcome)
                onOutcome(failure("The login needs its interface."));
        });
        return;
    }
    post("/social/people", Value::object(), [this, permissions, onOutcome](const Value& answer) {
        choosePerson(answer, permissions, onOutcome);
    });
}

void LocalSocialNetwork::choosePerson(const Value& answer, std::vector<std::string> permissions,
                                      OutcomeCallback onOutcome)
{
    std::vector<Person> people;
    for (const Value& item : answer.get("data").items()) {
        const Value& id = item.get("id");
        if (!id.isString() || id.asString().empty())
            continue;
        people.push_back({id.asString(), item.get("first_name").asString(), item.get("last_name").asString(),
                          item.get("picture").asString()});
    }
    if (people.empty()) {
        const std::optional<std::string> error = errorMessage(answer);
        logWarning("local social network: no test person to log in as");
        if (onOutcome)
            onOutcome(failure(error.value_or("The social network has no test people.")));
        return;
    }
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = _alive;
    _chooser(people, [this, alive, answered, permissions = std::move(permissions),
                      onOutcome](const std::optional<std::string>& personId) {
        if (*answered || alive.expired())
            return;
        *answered = true;
        if (!personId) {
            logInfo("local social network: the login was cancelled");
            if (onOutcome)
                onOutcome(Outcome{false, true, std::nullopt});
            return;
        }
        login(*personId, permissions, onOutcome);
    });
}

void LocalSocialNetwork::login(const std::string& personId, std::vector<std::string> permissions,
                               OutcomeCallback onOutcome)
{
    Value body = Value::object({{"person", personId}, {"permissions", textList(permissions)}});
    post("/social/login", body, [this, onOutcome](const Value& answer) {
        const Value& token = answer.get("accessToken");
        if (!token.isString() || token.asString().empty()) {
            const std::optional<std::string> error = errorMessage(answer);
            logWarning("local social network: the login failed");
            if (onOutcome)
                onOutcome(failure(error.value_or("The login answer holds no token.")));
            return;
        }
        _token = token.asString();
        _expires = answer.get("expires").asInt();
        _granted = textsOf(answer.get("granted"));
        logInfo("local social network: logged in");
        if (onOutcome)
            onOutcome(Outcome{true, false, std::nullopt});
    });
}

void LocalSocialNetwork::reauthorizeSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                               OutcomeCallback onOutcome)
{
    reauthorize(permissions, std::move(onOutcome));
}

void LocalSocialNetwork::reauthorizeSessionWithPublishPermissions(const std::vector<std::string>& permissions,
                                                                  OutcomeCallback onOutcome)
{
    reauthorize(permissions, std::move(onOutcome));
}

void LocalSocialNetwork::reauthorize(const std::vector<std::string>& permissions, OutcomeCallback onOutcome)
{
    if (_token.empty()) {
        later([onOutcome = std::move(onOutcome)] {
            if (onOutcome)
                onOutcome(failure(kNoLogin));
        });
        return;
    }
    const std::string token = _token;
    Value body = Value::object({{"accessToken", token}, {"permissions", textList(permissions)}});
    post("/social/permissions", body, [this, token, permissions, onOutcome](const Value& answer) {
        if (const std::optional<std::string> error = errorMessage(answer)) {
            dropRefused(answer, token);
            if (onOutcome)
                onOutcome(failure(*error));
            return;
        }
        const std::vector<std::string> granted = textsOf(answer.get("granted"));
        if (token == _token)
            _granted = granted;
        const bool all = std::ranges::all_of(permissions, [&granted](const std::string& permission) {
            return std::ranges::find(granted, permission) != granted.end();
        });
        if (onOutcome)
            onOutcome(all ? Outcome{true, false, std::nullopt} : failure("The permissions were not granted."));
    });
}

void LocalSocialNetwork::closeSessionAndClearTokenInformation()
{
    if (_token.empty())
        return;
    Value body = Value::object({{"accessToken", _token}});
    _token.clear();
    _expires = 0;
    _granted.clear();
    logInfo("local social network: logged out");
    post("/social/logout", body, [](const Value& answer) {
        if (errorMessage(answer))
            logWarning("local social network: the service did not take the logout");
    });
}

void LocalSocialNetwork::requestWithGraphPath(const std::string& graphPath, const Value& parameters,
                                              const std::string& httpMethod, AnswerCallback onAnswer)
{
    postWithToken("/social/graph",
                  {{"path", graphPath},
                   {"method", httpMethod},
                   {"parameters", parameters.isObject() ? parameters : Value()}},
                  std::move(onAnswer));
}

void LocalSocialNetwork::dialog(const std::string& method, const Value& parameters, AnswerCallback onAnswer)
{
    postWithToken("/social/dialog",
                  {{"method", method}, {"parameters", parameters.isObject() ? parameters : Value::object()}},
                  std::move(onAnswer));
}

void LocalSocialNetwork::postWithToken(const std::string& path, std::vector<Value::Field> fields,
                                       AnswerCallback onAnswer)
{
    if (_token.empty()) {
        later([onAnswer = std::move(onAnswer)] {
            if (onAnswer)
                onAnswer(errorObject(kNoLogin, kOAuth, kInvalidToken));
        });
        return;
    }
    const std::string token = _token;
    fields.insert(fields.begin(), {"accessToken", token});
    post(path, Value::fromFields(std::move(fields)), [this, token, onAnswer](const Value& answer) {
        dropRefused(answer, token);
        if (onAnswer)
            onAnswer(answer);
    });
}

} // namespace platform::social
