/*
 * Turns each request into a page function name, a callback name and an argument list, and sends
 * all three through callPage. callPage registers a one-shot callback with PageBridge, makes the
 * call, and withdraws the callback if the call is refused. The page's first result then goes to
 * the request's own lambda, which reduces it to what the game's handler takes. No state is kept
 * here: whatever a pending request needs travels inside its lambda.
 */
#include "utils/external/PageFunctions.hpp"

#include "consts/ExternalList.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "platform/web/PageBridge.hpp"

#include <optional>

namespace bramble {

namespace {

using platform::Value;
using platform::web::PageBridge;

Value textOrNone(const std::optional<std::string>& text)
{
    return text ? Value(*text) : Value();
}

} // namespace

bool PageFunctions::isAvailable()
{
    return PageBridge::available();
}

bool PageFunctions::openFBPayment(const std::string& productId, OnPayment onComplete)
{
    const std::string callback = ExternalList::OPEN_FB_PAYMENT_CALLBACK;
    // The callback name is used twice: callPage registers it with the bridge, and the descriptor
    // tells the page which function to call. The two must match or the answer never arrives.
    return callPage(ExternalList::OPEN_FB_PAYMENT, callback, {productId, "", descriptor(callback)},
                    [onComplete = std::move(onComplete)](const Value& result) {
                        const bool completed = isCompletedPayment(result);
                        // A text status other than "completed", such as "canceled", is an ordinary
                        // refusal and reports false without the warning; only a result lacking a
                        // text status is logged.
                        if (!completed && !result.get("status").isString())
                            Log::w("Warning : openFBPaymentCallback -> the page's result has no status; "
                                   "nothing is credited");
                        if (onComplete)
                            onComplete(completed);
                    });
}

bool PageFunctions::showOfferWall(const std::string& nid, bool ticketOffer, OnOffer onOffer)
{
    const std::string callback = ExternalList::SHOW_OFFER_WALL_CALLBACK;
    return callPage(ExternalList::SHOW_OFFER_WALL, callback, {descriptor(callback), nid, ticketOffer},
                    [onOffer = std::move(onOffer)](const Value&) {
                        if (onOffer)
                            onOffer();
                    });
}

bool PageFunctions::invite(const VOFacebookInvite& invite, OnInvite onComplete)
{
    const std::string callback = ExternalList::INVITE_CALLBACK;
    return callPage(ExternalList::INVITE, callback,
                    {textOrNone(invite.to()), textOrNone(invite.title()), textOrNone(invite.message()),
                     textOrNone(invite.object_type()), Consts::BASE_URL, descriptor(callback),
                     textOrNone(invite.object_id()), textOrNone(invite.action_type())},
                    [onComplete = std::move(onComplete)](const Value& result) {
                        // When the page calls back without results, callPage supplies an empty
                        // Value, which reports false here.
                        if (onComplete)
                            onComplete(!result.isNullish());
                    });
}

Value PageFunctions::descriptor(const std::string& callback)
{
    return Value::object({{"id", Consts::ID}, {"function", callback}});
}

bool PageFunctions::isCompletedPayment(const Value& result)
{
    const Value& status = result.get("status");
    return result.isObject() && status.isString() && status.asString() == "completed";
}

bool PageFunctions::callPage(const std::string& function, const std::string& callback,
                             const std::vector<Value>& arguments, Answer answer)
{
    if (!PageBridge::available())
        return false;
    // Registered before the page is called, so that a page answering during the call already finds
    // the callback.
    platform::Status offered = PageBridge::addCallback(
        callback, [callback, answer = std::move(answer)](const std::vector<Value>& results) {
            // Taken back first: the answer may call the page again, which offers it anew.
            PageBridge::removeCallback(callback);
            // Only the first result is passed on; further ones are ignored.
            answer(results.empty() ? Value() : results.front());
            return Value();
        });
    if (!offered) {
        Log::w("Warning : " + function + " -> " + offered.error());
        return false;
    }
    // After a refusal the callback must not stay registered, since no answer is due; the caller
    // learns of it from the false returned.
    if (auto called = PageBridge::callPage(function, arguments); !called) {
        PageBridge::removeCallback(callback);
        Log::w("Warning : " + function + " -> " + called.error());
        return false;
    }
    return true;
}

} // namespace bramble
