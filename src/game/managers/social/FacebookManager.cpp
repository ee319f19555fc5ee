/*
 * Runs logins, permission requests, graph requests and dialogs against a social network SDK that
 * is looked up afresh for each call. A request gets its own Operation, which the SDK callbacks
 * keep alive, so overlapping requests do not mix their callbacks or repeat counts. Login and
 * publish requests go through startRequest and a step, and outcomeOf ends them or runs the step
 * again; graph and invite hand the SDK an answer callback directly. These paths meet in end(),
 * which calls at most one callback. The members holding permissions and value objects just
 * remember the latest request.
 */
#include "managers/social/FacebookManager.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOFacebookOG.hpp"
#include "models/vos/VOFacebookRequest.hpp"
#include "models/vos/VOFacebookShareLink.hpp"
#include "models/vos/VOFacebookShareStatus.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/logger/log.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <utility>

namespace bramble {

using platform::Value;
using platform::social::SocialNetworkExtension;

// One operation's own callbacks and repeats: only the SDK answers to its requests can end it,
// and it ends once.
struct FacebookManager::Operation {
    Callback onComplete;
    // Used by graph and invite in place of the other three; end() prefers it over onComplete when
    // the operation completes.
    AnswerCallback onAnswer;
    Callback onCancel;
    Callback onError;
    // The step a failure makes again: the login or the publish step; none for graph requests and
    // dialogs.
    std::function<void(const OperationRef&)> tryFunction;
    // Counts repeats, not attempts: it is 0 during the first attempt, hence the + 1 in the traces.
    int tryCount = 0;
    // Kept per operation, so a repeat asks for its own list even if another login has replaced
    // _readPermissions meanwhile.
    std::vector<std::string> permissions;
    // Set by end() and tested before an SDK answer is acted on, so a second answer to the same
    // request has no effect.
    bool ended = false;
};

namespace {

// Writes to both logs whatever _logEnabled says; that flag is just passed on to the SDK.
void trace(const std::string& line)
{
    log(line);
    Log::i(line);
}

} // namespace

FacebookManager::FacebookManager(Token token)
    : SingleInstance(token, "FacebookManager is a Singleton. Use getInstance() methode.")
{
}

FacebookManager::~FacebookManager() = default;

std::shared_ptr<SocialNetworkExtension> FacebookManager::sdk()
{
    // May be null where no extension is found, so callers test the result before using it.
    return platform::device::NativeExtensions::find<SocialNetworkExtension>();
}

bool FacebookManager::isSupported()
{
    auto extension = sdk();
    return extension && extension->isSupported();
}

bool FacebookManager::isSessionOpen() const
{
    auto extension = sdk();
    return extension && extension->isSessionOpen();
}

std::string FacebookManager::accessToken() const
{
    auto extension = sdk();
    return extension ? extension->accessToken() : std::string();
}

void FacebookManager::initialize(const std::string& appid, bool withGpuLayer, bool logEnabled)
{
    // isSupported() has just found an extension, which is why sdk() is used unchecked below. A
    // second call changes nothing: the first id and flags stay. An unsupported device leaves
    // _isInitialized false.
    if (!isSupported() || _isInitialized)
        return;
    _appid = appid;
    _withGpuLayer = withGpuLayer;
    _logEnabled = logEnabled;
    auto extension = sdk();
    extension->init(_appid);
    extension->setLogging(_logEnabled);
    extension->activateApp(_appid);
    extension->setUsesGpuLayer(_withGpuLayer);
    _isInitialized = true;
    trace("FacebookManager :: initialised");
}

FacebookManager::OperationRef FacebookManager::begin(Callback onComplete, Callback onCancel, Callback onError)
{
    auto operation = std::make_shared<Operation>();
    operation->onComplete = std::move(onComplete);
    operation->onCancel = std::move(onCancel);
    operation->onError = std::move(onError);
    return operation;
}

// --- login and permissions -----------------------------------------------------------------

void FacebookManager::login(std::vector<std::string> readPermissions, Callback onComplete, Callback onCancel,
                            Callback onError)
{
    // Copied before the parameter is moved into the operation; in the other order the member would
    // be left with a moved-from list.
    _readPermissions = readPermissions;
    startRequest(std::move(readPermissions), &FacebookManager::loginStep, std::move(onComplete), std::move(onCancel),
                 std::move(onError));
}

// Common start of login and askPublishPermissions: the step passed in makes the first attempt and
// is also stored for the repeats.
void FacebookManager::startRequest(std::vector<std::string> permissions, void (FacebookManager::*step)(const OperationRef&),
                                   Callback onComplete, Callback onCancel, Callback onError)
{
    auto operation = begin(std::move(onComplete), std::move(onCancel), std::move(onError));
    operation->permissions = std::move(permissions);
    // The operation is passed as an argument, not captured. A captured reference would sit inside
    // the operation it points to and keep it alive until end() clears tryFunction.
    operation->tryFunction = [this, step](const OperationRef& op) { (this->*step)(op); };
    (this->*step)(operation);
}

// On null the operation has already ended with an error and its callback has run, so the step must
// just return. This failure is not repeated.
std::shared_ptr<SocialNetworkExtension> FacebookManager::sdkFor(const OperationRef& operation, const char* what)
{
    auto extension = sdk();
    if (!extension) {
        trace(std::string("FacebookManager :: ") + what + " -> no social network on this device");
        end(operation, End::Error);
    }
    return extension;
}

void FacebookManager::loginStep(const OperationRef& operation)
{
    auto extension = sdkFor(operation, "login");
    if (!extension)
        return;
    // A repeat comes through here again, so the session is judged afresh at each attempt: an open
    // one with time left completes at once, an expired one is reauthorised, a closed one is
    // opened.
    if (extension->isSessionOpen()) {
        // Both values must be in the same unit. An expiry of 1000 is expired at 1001 but still
        // accepted at 1000.
        if (extension->expirationTimestamp() < getTimeStamp()) {
            trace("FacebookManager :: login -> expired, reauthorising");
            extension->reauthorizeSessionWithReadPermissions(operation->permissions, outcomeOf(operation));
            return;
        }
        trace("FacebookManager :: login -> already open");
        // Completes without asking the SDK, so onComplete runs before login() returns.
        end(operation, End::Complete);
        return;
    }
    trace("FacebookManager :: login -> opening, attempt " + std::to_string(operation->tryCount + 1));
    // The SDK's own login interface on the first attempt only.
    extension->openSessionWithReadPermissions(operation->permissions, outcomeOf(operation),
                                              operation->tryCount == 0);
}

void FacebookManager::askPublishPermissions(std::vector<std::string> publishPermissions, Callback onComplete,
                                            Callback onCancel, Callback onError)
{
    _publishPermissions = publishPermissions;
    startRequest(std::move(publishPermissions), &FacebookManager::publishStep, std::move(onComplete),
                 std::move(onCancel), std::move(onError));
}

// Unlike loginStep, this does not look at the session first; the SDK is asked at each attempt.
void FacebookManager::publishStep(const OperationRef& operation)
{
    auto extension = sdkFor(operation, "askPublishPermissions");
    if (!extension)
        return;
    trace("FacebookManager :: askPublishPermissions, attempt " + std::to_string(operation->tryCount + 1));
    extension->reauthorizeSessionWithPublishPermissions(operation->permissions, outcomeOf(operation));
}

SocialNetworkExtension::OutcomeCallback FacebookManager::outcomeOf(const OperationRef& operation)
{
    // The SDK may answer after the manager is destroyed. The closure owns the operation but holds
    // a bare this, so the weak flag is tested before any member is used.
    std::weak_ptr<bool> alive = _alive;
    return [this, alive, operation](const SocialNetworkExtension::Outcome& outcome) {
        if (alive.expired() || operation->ended)
            return;
        if (outcome.success) {
            trace("FacebookManager :: session -> success");
            end(operation, End::Complete);
            return;
        }
        if (outcome.cancelled) {
            trace("FacebookManager :: session -> cancelled by the player");
            // A caller that gave no onCancel hears of a cancellation through onError. A
            // cancellation is the player's choice and is not repeated.
            end(operation, operation->onCancel ? End::Cancel : End::Error);
            return;
        }
        trace("FacebookManager :: session -> failed: " + outcome.error.value_or("no reason given"));
        // _MAX_TRY limits the repeats, so the total is one more: if it were 2, tryCount would go
        // 0, 1, 2 and the third failure would end in an error.
        if (operation->tryFunction && operation->tryCount < _MAX_TRY) {
            ++operation->tryCount;
            // Run from a copy, because the step may end the operation before it returns, and end()
            // empties tryFunction, which would destroy the function while it is running.
            auto step = operation->tryFunction;
            step(operation);
            return;
        }
        end(operation, End::Error);
    };
}

// Has no operation and no callback; requests still waiting for an answer are left to end by
// themselves.
void FacebookManager::logout()
{
    trace("FacebookManager :: logout");
    if (auto extension = sdk())
        extension->closeSessionAndClearTokenInformation();
}

// --- graph requests and the dialog ----------------------------------------------------------

void FacebookManager::getUser(AnswerCallback onComplete) { graph("me", nullptr, "GET", std::move(onComplete)); }

void FacebookManager::getPermissions(AnswerCallback onComplete)
{
    graph("me/permissions", nullptr, "GET", std::move(onComplete));
}

void FacebookManager::getFriends(AnswerCallback onComplete)
{
    graph("me/friends", nullptr, "GET", std::move(onComplete));
}

void FacebookManager::like(const std::string& object, AnswerCallback onComplete)
{
    graph("me/og.likes", Value::object({{"object", object}}), "POST", std::move(onComplete));
}

void FacebookManager::graph(const std::string& path, Value parameters, const std::string& method,
                            AnswerCallback onComplete)
{
    // No error callback is set: whatever the SDK answers, an error object included, arrives
    // through onAnswer as a completion, and the caller must inspect it.
    auto operation = begin(nullptr, nullptr, nullptr);
    operation->onAnswer = std::move(onComplete);
    _facebookRequest = std::make_shared<VOFacebookRequest>(path, std::move(parameters), method);
    trace("FacebookManager :: graph " + method + " " + path);
    auto extension = sdk();
    if (!extension) {
        unsupported(operation);
        return;
    }
    // The closure leaves the test for a second answer to end(). The answer is passed by address,
    // which is enough because end() uses it before returning.
    std::weak_ptr<bool> alive = _alive;
    extension->requestWithGraphPath(*_facebookRequest->graphPath(), _facebookRequest->parameters(),
                                    _facebookRequest->httpMethod(),
                                    [this, alive, operation](const Value& answer) {
                                        if (!alive.expired())
                                            end(operation, End::Complete, &answer);
                                    });
}

void FacebookManager::invite(const std::shared_ptr<VOFacebookInvite>& vo, AnswerCallback onComplete)
{
    auto operation = begin(nullptr, nullptr, nullptr);
    operation->onAnswer = std::move(onComplete);
    _facebookInvite = vo;
    // A null vo is allowed and sends a default parameter set.
    const Value parameters = vo ? vo->getParameters() : Value::object({{"frictionless", "1"}});
    trace("FacebookManager :: invite " + platform::toJson(parameters));
    auto extension = sdk();
    if (!extension) {
        unsupported(operation);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    extension->dialog("apprequests", parameters, [this, alive, operation](const Value& answer) {
        if (!alive.expired())
            end(operation, End::Complete, &answer);
    });
}

// The callback parameter is unnamed and not called, here and in the two share methods below, so a
// caller must not wait for an answer. The value object is stored and nothing is sent.
void FacebookManager::shareStatus(const std::shared_ptr<VOFacebookShareStatus>& vo, AnswerCallback)
{
    _facebookShareStatus = vo;
    trace("FacebookManager :: shareStatus -> kept, the game shares through the cloud service");
}

void FacebookManager::shareLink(const std::shared_ptr<VOFacebookShareLink>& vo, AnswerCallback)
{
    _facebookShareLink = vo;
    trace("FacebookManager :: shareLink -> kept, the game shares through the cloud service");
}

void FacebookManager::shareOpenGraph(const std::shared_ptr<VOFacebookOG>& vo, AnswerCallback)
{
    _facebookShareOG = vo;
    trace("FacebookManager :: shareOpenGraph -> kept, the game shares through the cloud service");
}

// Answered as the network answers a request it cannot serve.
void FacebookManager::unsupported(const OperationRef& operation)
{
    const Value error = Value::object(
        {{"error", Value::object({{"message", "no social network on this device"}, {"type", "Unsupported"}})}});
    // Ends as Complete although it reports a failure, because end() hands out an answer on
    // completion alone. With End::Error the caller's onAnswer would be skipped and just a warning
    // logged.
    end(operation, End::Complete, &error);
}

// --- ending ---------------------------------------------------------------------------------

void FacebookManager::end(const OperationRef& operation, End how, const Value* answer)
{
    if (operation->ended)
        return;
    // Marked before any callback runs, so an answer arriving during the callback is turned away by
    // the test above.
    operation->ended = true;
    // Cleared first, so a callback may start the next operation.
    operation->tryFunction = nullptr;
    // Moved into locals because an SDK closure may hold the operation long afterwards; whatever
    // the callbacks captured is released when this method returns.
    Callback onComplete = std::move(operation->onComplete);
    AnswerCallback onAnswer = std::move(operation->onAnswer);
    Callback onCancel = std::move(operation->onCancel);
    Callback onError = std::move(operation->onError);
    if (how == End::Complete && onAnswer) {
        // Without an answer the callback receives a null Value, so it can be called in the same
        // way.
        onAnswer(answer ? *answer : Value(nullptr));
        return;
    }
    const Callback& chosen = how == End::Complete ? onComplete : how == End::Cancel ? onCancel : onError;
    // A missing callback is no error for the operation, which has ended by now; a successful login
    // without onComplete takes this path too.
    if (!chosen) {
        Log::w("Warning : FacebookManager :: the operation ended with no callback to call");
        return;
    }
    chosen();
}

} // namespace bramble
