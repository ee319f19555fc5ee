/*
 * Plays the web page's part for the desktop game: a call by name is checked, accepted at once with
 * an empty Value, and answered later by calling, through PageBridge, the function named in one of
 * its arguments. Malformed arguments or a missing loop fail straight away and schedule nothing.
 * Payments get a fixed status or go to an installed handler, offers get a fixed status, and
 * invitations go through a social client. Delayed calls are kept in _answers so that destroying
 * the page cancels them.
 */
#include "platform/web/DesktopHostPage.hpp"

#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/web/PageBridge.hpp"

#include <algorithm>
#include <utility>

namespace platform::web {

namespace {

// Places in the argument list count from 0, while the error text of callbackOf counts from 1: a
// bad invitation descriptor at place 5 is reported as argument 6.
constexpr std::size_t kPaymentDescriptor = 2;
constexpr std::size_t kOfferDescriptor = 0;
constexpr std::size_t kInviteDescriptor = 5;
constexpr std::size_t kInviteRecipients = 0;

// Place 4 is not read, and place 5 is the callback descriptor, which must not end up among the
// dialog's parameters.
constexpr std::size_t kInviteTitle = 1;
constexpr std::size_t kInviteMessage = 2;
constexpr std::size_t kInviteObjectType = 3;
constexpr std::size_t kInviteObjectId = 6;
constexpr std::size_t kInviteActionType = 7;

// The request dialog's parameters from the page's arguments: the texts among them, under the
// dialog's names, and "frictionless" as the game's own requests send it.
Value inviteParameters(const std::vector<Value>& arguments)
{
    // A missing or non-text argument leaves its key out altogether; it is not sent as null.
    Value parameters = Value::object();
    for (const auto& [place, key] : {std::pair{kInviteRecipients, "to"}, std::pair{kInviteTitle, "title"},
                                     std::pair{kInviteMessage, "message"}, std::pair{kInviteActionType, "action_type"},
                                     std::pair{kInviteObjectId, "object_id"},
                                     std::pair{kInviteObjectType, "object_type"}})
        if (place < arguments.size() && arguments[place].isString())
            parameters.set(key, arguments[place]);
    parameters.set("frictionless", "1");
    return parameters;
}

} // namespace

// The setting is read once, here: changing it later does not alter the answers of a page already
// made.
DesktopHostPage::DesktopHostPage()
    : DesktopHostPage(storage::Settings::getString(PAYMENT_STATUS_SETTING, COMPLETED))
{
}

DesktopHostPage::DesktopHostPage(std::string paymentStatus) : _paymentStatus(std::move(paymentStatus)) {}

DesktopHostPage::~DesktopHostPage()
{
    // Stops answers that are still waiting from reaching the game after the page is gone. A
    // payment answer already in the handler's hands is stopped by _alive instead.
    for (ScheduledCall& answer : _answers)
        answer.cancel();
}

Result<Value> DesktopHostPage::call(const std::string& name, const std::vector<Value>& arguments)
{
    // The name only: the arguments hold the player's friends, texts and ids.
    logInfo("desktop web page: " + name);
    // Must come before the next test, which matches the same name and would give the fixed status
    // even with a handler installed.
    if (name == OPEN_FB_PAYMENT && _paymentHandler)
        return payWithHandler(arguments);
    if (name == OPEN_FB_PAYMENT)
        return answerLater(name, arguments, kPaymentDescriptor, Value::object({{"status", _paymentStatus}}));
    // Offers are answered COMPLETED whatever payment status the page was made with.
    if (name == SHOW_OFFER_WALL)
        return answerLater(name, arguments, kOfferDescriptor, Value::object({{"status", COMPLETED}}));
    if (name == INVITE)
        return inviteThroughStandIn(arguments);
    return Result<Value>::failure("desktop web page: no function \"" + name + "\"");
}

Result<std::string> DesktopHostPage::callbackOf(const std::vector<Value>& arguments, std::size_t place)
{
    // The length test comes first, so a short list fails cleanly: two arguments with place 2 give
    // "argument 3 is not a callback descriptor".
    if (place >= arguments.size() || !arguments[place].isObject())
        return Result<std::string>::failure("desktop web page: argument " + std::to_string(place + 1) +
                                            " is not a callback descriptor");
    const Value& function = arguments[place].get("function");
    if (!function.isString() || function.asString().empty())
        return Result<std::string>::failure("desktop web page: the callback descriptor names no function");
    return function.asString();
}

Result<Value> DesktopHostPage::answerLater(const std::string& name, const std::vector<Value>& arguments,
                                           std::size_t descriptorPlace, Value answer)
{
    Result<std::string> callback = callbackOf(arguments, descriptorPlace);
    if (!callback)
        return callback.as<Value>();
    Runtime* runtime = Runtime::current();
    if (!runtime)
        return Result<Value>::failure("desktop web page: no loop to answer " + name + " on");
    // The closure owns copies of the callback name and the answer, since the caller's arguments
    // may be gone when it runs.
    schedule(runtime->callLater(ANSWER_SECONDS, [callback = callback.value(), answer = std::move(answer)] {
        // The game may have taken its callback back meanwhile; the page's call then goes nowhere.
        if (auto called = PageBridge::call(callback, {answer}); !called)
            logInfo("desktop web page: " + called.error());
    }));
    // The empty Value only says the call was accepted; the outcome travels through the callback.
    return Value();
}

Result<Value> DesktopHostPage::payWithHandler(const std::vector<Value>& arguments)
{
    Result<std::string> callback = callbackOf(arguments, kPaymentDescriptor);
    if (!callback)
        return callback.as<Value>();
    if (arguments.empty() || !arguments[0].isString() || arguments[0].asString().empty())
        return Result<Value>::failure("desktop web page: the payment names no product");
    Runtime* runtime = Runtime::current();
    if (!runtime)
        return Result<Value>::failure("desktop web page: no loop to answer " + std::string(OPEN_FB_PAYMENT) +
                                      " on");
    // Shared by all copies of the answer below, so the game is called back at most once however
    // many copies the handler keeps.
    auto answered = std::make_shared<bool>(false);
    PaymentAnswer answer = [alive = std::weak_ptr<bool>(_alive), answered,
                            callback = callback.value()](const std::string& status) {
        // The flag is set before the game is called, so an answer given again from inside that
        // callback is ignored too. Holding _alive weakly lets the handler keep the answer longer
        // than the page lives: it then does nothing.
        if (*answered || alive.expired())
            return;
        *answered = true;
        if (auto called = PageBridge::call(callback, {Value::object({{"status", status}})}); !called)
            logInfo("desktop web page: " + called.error());
    };
    // Started after the game's call has returned, as the page's own dialog would be.
    schedule(runtime->callLater(0, [handler = _paymentHandler, productId = arguments[0].asString(),
                                    answer = std::move(answer)] { handler(productId, answer); }));
    return Value();
}

Result<Value> DesktopHostPage::inviteThroughStandIn(const std::vector<Value>& arguments)
{
    Result<std::string> callback = callbackOf(arguments, kInviteDescriptor);
    if (!callback)
        return callback.as<Value>();
    // Checked before any work, so that without a loop the game gets an error and not a callback
    // that never comes.
    if (!Runtime::current())
        return Result<Value>::failure("desktop web page: no loop to answer " + std::string(INVITE) + " on");
    // The page sends as the player it was started for; null tells the game the request failed.
    auto answer = [callback = callback.value()](Value sent) {
        if (auto called = PageBridge::call(callback, {std::move(sent)}); !called)
            logInfo("desktop web page: " + called.error());
    };
    // Made at the first invitation and kept for the following ones.
    if (!_social)
        _social = std::make_unique<social::SocialStandInClient>();
    const Value& token = device::Device::launchParameters().get("accessToken");
    if (!token.isString() || token.asString().empty()) {
        logWarning("desktop web page: the page was started without an access token; the invitation fails");
        // Handed to the client to run later, so that this failure, like a refused request, reaches
        // the game through its callback and not as an error of the call.
        _social->later([answer] { answer(Value()); });
        return Value();
    }
    Value body = Value::object({{"accessToken", token.asString()},
                                {"method", "apprequests"},
                                {"parameters", inviteParameters(arguments)}});
    // The closure captures only the answer, by value, and touches no member of the page.
    _social->post("/social/dialog", body, [answer](const Value& sent) {
        const Value& request = sent.get("request");
        // Counts as sent only with a non-empty request id and an array of recipients; any other
        // reply becomes null for the game.
        if (!request.isString() || request.asString().empty() || !sent.get("to").isArray()) {
            logWarning("desktop web page: the invitation was not sent");
            answer(Value());
            return;
        }
        answer(Value::object({{"request", request}, {"to", sent.get("to")}}));
    });
    return Value();
}

void DesktopHostPage::schedule(ScheduledCall call)
{
    // Dropping finished calls at each addition keeps the list from growing over a long session.
    std::erase_if(_answers, [](const ScheduledCall& answer) { return !answer.pending(); });
    _answers.push_back(std::move(call));
}

} // namespace platform::web
