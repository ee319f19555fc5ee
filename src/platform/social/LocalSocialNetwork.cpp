/*
 * Turns logins, permission requests, graph calls and dialogs into JSON posts through the client
 * and keeps the resulting login in memory. A login takes three steps: the service's people are
 * fetched, the chooser picks one, and that pick is exchanged for a token. A login sets the token,
 * expiry and granted permissions together, and a logout or a refused token clears them together.
 * Calls that need a login test the token first and hold a copy of it, so that a late answer can be
 * matched against the login open by then.
 */
#include "platform/social/LocalSocialNetwork.hpp"

#include "platform/core/Logger.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace platform::social {

namespace {

// Used in both directions: dropRefused looks for it in the service's answers, and postWithToken
// puts it in its own error when no login is open, so a caller sees the same code either way.
constexpr std::int64_t kInvalidToken = 190;
constexpr const char* kOAuth = "OAuthException";
constexpr const char* kNoLogin = "No open login.";

Value textList(const std::vector<std::string>& texts)
{
    Value list = Value::array();
    for (const std::string& text : texts)
        list.push(text);
    return list;
}

// Items that are not strings are skipped, so the result may be shorter than the list.
std::vector<std::string> textsOf(const Value& list)
{
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        if (item.isString())
            texts.push_back(item.asString());
    return texts;
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork() = default;

LocalSocialNetwork::LocalSocialNetwork(std::string baseUrl) : _client(std::move(baseUrl)) {}

void LocalSocialNetwork::init(const std::string&)
{
    logInfo("local social network: ready");
}

void LocalSocialNetwork::activateApp(const std::string&)
{
    if (_logging)
        logInfo("local social network: application opened");
}

SocialNetworkExtension::Outcome LocalSocialNetwork::failure(const std::string& message)
{
    return Outcome{false, false, message};
}

// Compares the token the call was sent with to the one held now. If a call went out with token A
// and the person has since logged in again with token B, a refusal of A leaves B alone. After a
// logout the held token is empty and nothing matches.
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
    // Even this early refusal is answered through the client's later(), because callers may count
    // on no callback running inside their own call.
    if (!allowLoginUI || !_chooser) {
        logInfo("local social network: a login needs the person chooser");
        _client.later([onOutcome = std::move(onOutcome)] {
            if (onOutcome)
                onOutcome(failure("The login needs its interface."));
        });
        return;
    }
    // The bare this holds because _client is a member: once the client is destroyed, its answers
    // no longer run.
    _client.post("/social/people", Value::object(), [this, permissions, onOutcome](const Value& answer) {
        choosePerson(answer, permissions, onOutcome);
    });
}

void LocalSocialNetwork::choosePerson(const Value& answer, std::vector<std::string> permissions,
                                      OutcomeCallback onOutcome)
{
    std::vector<Person> people;
    for (const Value& item : answer.get("data").items()) {
        // An entry without an id is left out, since the id is what login() sends to the service.
        const Value& id = item.get("id");
        if (!id.isString() || id.asString().empty())
            continue;
        people.push_back({id.asString(), item.get("first_name").asString(), item.get("last_name").asString(),
                          item.get("picture").asString()});
    }
    // An error answer that lists nobody ends here too, so its own message is preferred to the
    // general text.
    if (people.empty()) {
        const std::optional<std::string> error = SocialStandInClient::errorMessage(answer);
        logWarning("local social network: no test person to log in as");
        if (onOutcome)
            onOutcome(failure(error.value_or("The social network has no test people.")));
        return;
    }
    // Shared rather than held in the lambda, because std::function may be copied: every copy of
    // the chooser's answer must see the same flag for only the first one to count.
    auto answered = std::make_shared<bool>(false);
    // The chooser lies outside the client, so the client's cancelling does not reach it. Its
    // answer has to check for itself that this object still exists.
    std::weak_ptr<bool> alive = _alive;
    _chooser(people, [this, alive, answered, permissions = std::move(permissions),
                      onOutcome](const std::optional<std::string>& personId) {
        // Must come before any use of this. The flag is set before the callback runs, so a second
        // answer given from inside the callback is ignored too.
        if (*answered || alive.expired())
            return;
        *answered = true;
        // A cancel is neither a success nor an error: only the cancelled flag is set and there is
        // no text.
        if (!personId) {
            logInfo("local social network: the login was cancelled");
            if (onOutcome)
                onOutcome(Outcome{false, true, std::nullopt});
            return;
        }
        login(*personId, permissions, onOutcome);
    });
}

// Nothing is cleared beforehand, so a failed login leaves an earlier one as it was.
void LocalSocialNetwork::login(const std::string& personId, std::vector<std::string> permissions,
                               OutcomeCallback onOutcome)
{
    Value body = Value::object({{"person", personId}, {"permissions", textList(permissions)}});
    _client.post("/social/login", body, [this, onOutcome](const Value& answer) {
        const Value& token = answer.get("accessToken");
        // Tests for the token rather than for an error, so a well-formed answer that lacks one
        // also counts as a failed login.
        if (!token.isString() || token.asString().empty()) {
            const std::optional<std::string> error = SocialStandInClient::errorMessage(answer);
            logWarning("local social network: the login failed");
            if (onOutcome)
                onOutcome(failure(error.value_or("The login answer holds no token.")));
            return;
        }
        // The state is stored before the callback runs, so the callback already finds the session
        // open.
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

// Read and publish permissions share this path; the request does not tell the service which kind
// was meant.
void LocalSocialNetwork::reauthorize(const std::vector<std::string>& permissions, OutcomeCallback onOutcome)
{
    if (_token.empty()) {
        _client.later([onOutcome = std::move(onOutcome)] {
            if (onOutcome)
                onOutcome(failure(kNoLogin));
        });
        return;
    }
    // The copy names the login this request belongs to, as _token may change before the answer
    // arrives.
    const std::string token = _token;
    Value body = Value::object({{"accessToken", token}, {"permissions", textList(permissions)}});
    _client.post("/social/permissions", body, [this, token, permissions, onOutcome](const Value& answer) {
        if (const std::optional<std::string> error = SocialStandInClient::errorMessage(answer)) {
            dropRefused(answer, token);
            if (onOutcome)
                onOutcome(failure(*error));
            return;
        }
        const std::vector<std::string> granted = textsOf(answer.get("granted"));
        // An answer for a login since closed or replaced must not overwrite the permissions of the
        // present one. The caller still gets its outcome below.
        if (token == _token)
            _granted = granted;
        // Success needs every requested permission. Asking for "a" and "b" and being granted only
        // "a" gives a failure, though "a" is still recorded above. An empty request succeeds.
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
    // The body takes the token before it is cleared. The session counts as closed at once, and a
    // failed logout post is only logged, so it does not reopen.
    Value body = Value::object({{"accessToken", _token}});
    _token.clear();
    _expires = 0;
    _granted.clear();
    logInfo("local social network: logged out");
    _client.post("/social/logout", body, [](const Value& answer) {
        if (SocialStandInClient::errorMessage(answer))
            logWarning("local social network: the service did not take the logout");
    });
}

void LocalSocialNetwork::requestWithGraphPath(const std::string& graphPath, const Value& parameters,
                                              const std::string& httpMethod, AnswerCallback onAnswer)
{
    // Parameters that are not an object go out as a default Value here, while dialog() sends an
    // empty object instead.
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
    // With no login, nothing is sent: the caller gets an error object of the same shape as the
    // service's, on a later turn of the loop.
    if (_token.empty()) {
        _client.later([onAnswer = std::move(onAnswer)] {
            if (onAnswer)
                onAnswer(SocialStandInClient::errorObject(kNoLogin, kOAuth, kInvalidToken));
        });
        return;
    }
    const std::string token = _token;
    fields.insert(fields.begin(), {"accessToken", token});
    _client.post(path, Value::fromFields(std::move(fields)), [this, token, onAnswer](const Value& answer) {
        // Runs before the callback, so a caller that checks isSessionOpen() while handling a
        // refusal already sees the login closed.
        dropRefused(answer, token);
        if (onAnswer)
            onAnswer(answer);
    });
}

} // namespace platform::social
