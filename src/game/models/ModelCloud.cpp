/*
 * Runs cloud calls as operations made of steps: begin() stores the caller's callbacks, runStep()
 * makes the client call, and the step's answered function either runs the next step or calls
 * end(). An authentication chains three steps, the other operations have one, and implicit posts
 * go straight to the client with no operation at all. Failures meet in stepFailed(), which ends
 * the operation when it has an onError and otherwise queues a Retry/Cancel prompt in a deque that
 * all operations share. Replies and dialogs hold a weak copy of _alive and test it before they
 * touch the model.
 */
#include "models/ModelCloud.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/insights/InsightsSocialConnectionDatasBuilder.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/ICloudService.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelUser.hpp"
#include "models/WaitingOverlay.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOTransaction.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/logger/log.hpp"
#include "utils/system/hasInternet.hpp"
#include "platform/net/UrlParts.hpp"
#include "platform/text/Translations.hpp"

#include <cmath>
#include <utility>

namespace bramble {

using platform::Value;
using platform::text::Translations;

// One operation's own callbacks: only the calls it made can end it, and it ends once.
struct ModelCloud::Operation {
    // When the caller wants no answer this is the wrapper built by begin(), so it is set even if
    // the caller gave no callback.
    AnswerCallback onComplete;
    // Its presence decides what a failed step does: when set, the first failure ends the
    // operation; when empty, the player is asked.
    Callback onError;
    // Filled in after begin(), by verifyInApp() alone.
    Callback onRefused;
    // Filled in after begin(), by authenticate() alone; a Cancel of another operation ends it
    // without a callback.
    Callback onCancel;
    // Set by end() and not reset. Replies, runStep() and stepFailed() test it, so whatever arrives
    // after the end has no effect.
    bool ended = false;
};

// One client call of an operation; a Retry sends it again as it stands.
struct ModelCloud::Step {
    const char* offlineKey;
    const char* failKey;
    // Runs once more for each Retry, so it has to leave its captured arguments as they were.
    Send send;
    Answered answered;
};

namespace {

// The refusals a receipt check may answer with, besides a failure.
bool isAcceptedReceipt(const Value& answer)
{
    // Null or missing is a refusal; a boolean speaks for itself.
    if (answer.isNullish() || answer.isBool())
        return answer.isBool() && answer.asBool();
    if (answer.isNumber())
        return answer.asDouble() != 0;
    if (answer.isString())
        return !answer.asString().empty() && answer.asString() != "0";
    if (answer.isArray())
        return !answer.empty();
    if (answer.isObject()) {
        // An error status reaches this point through verifyInApp(), which passes refusals on as
        // answers; it must come out as false here. Otherwise "valid" decides if it is a boolean,
        // number or text: {"valid": "0"} is refused, while a filled object without "valid" is
        // accepted.
        if (answer.empty() || answer["level"].toText() == "error")
            return false;
        const Value& valid = answer["valid"];
        if (valid.isBool())
            return valid.asBool();
        if (valid.isNumber() || valid.isString())
            return valid.toText() != "0";
        return true;
    }
    return true;
}

std::string textOf(const Value& value);

// An error status that speaks about the receipt itself. The session's and the server's own
// failures say nothing about it: the purchase is checked again later.
bool isReceiptRefusal(const Value& failure)
{
    // Anything but an object with level "error" says nothing about the receipt, so it stays a
    // failed call.
    if (!failure.isObject() || failure["level"].toText() != "error")
        return false;
    // A missing code becomes an empty text, which has neither prefix below, so an error without a
    // code counts as a refusal.
    const std::string code = textOf(failure["code"]);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "Receipt.Used" gives true, a code that begins with "Session." gives false.
    return code.rfind("Session.", 0) != 0 && code.rfind("Server.", 0) != 0;
}

// The service took this receipt before, from this same account.
bool isOwnRepeat(const Value& failure)
{
    return failure.isObject() && failure["level"].toText() == "error" &&
           textOf(failure["code"]) == "Receipt.Used";
}

bool isLoopbackHost(const std::string& host)
{
    // Compares exact texts: another spelling of a local address is not recognised.
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

// The server's data files are fetched from its cloud host over https, or from a service on this
// machine; any other address in a configuration answer is not followed.
bool isDataFolderAddress(const std::string& address)
{
    const auto parts = platform::net::parseUrl(address);
    if (!parts)
        return false;
    // The scheme is not looked at for this machine, so plain http passes here.
    if (isLoopbackHost(parts->host))
        return true;
    const auto cloud = platform::net::parseUrl(ConfigCloud::HOST());
    // The host must equal the configured one exactly; a subdomain of it does not match. If HOST()
    // cannot be parsed or names no host, only loopback addresses are left.
    return parts->scheme == "https" && cloud && !cloud->host.empty() && parts->host == cloud->host;
}

// Versions may come as numbers or texts.
std::string textOf(const Value& value)
{
    return value.isNullish() ? std::string() : value.toText();
}

} // namespace

// _alive is the last member declared and therefore the first destroyed: from then on the weak
// copies held by replies and dialogs are expired and their handlers return at once.
ModelCloud::~ModelCloud() = default;

void ModelCloud::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    _injector = &injector;
}

std::shared_ptr<ICloudService> ModelCloud::cloudService() const
{
    // Looked up at each use, and null for a model without an injector; runStep() treats that like
    // a missing network.
    return _injector ? _injector->getInstance<ICloudService>() : nullptr;
}

std::shared_ptr<ModelUser> ModelCloud::modelUser() const
{
    return _injector ? _injector->getInstance<ModelUser>() : nullptr;
}

VOUser* ModelCloud::player() const
{
    auto users = modelUser();
    // The pointer does not own the record, so take it anew for each use and do not keep it in a
    // callback that runs later.
    return users ? users->user().get() : nullptr;
}

// --- the session ---------------------------------------------------------------------------

bool ModelCloud::isSessionExpired() const
{
    // An end of 0 stands for "not known" and counts as expired, whatever the flag says.
    if (!_isAuthenticate || _tsSessionExpire == 0)
        return true;
    // The end itself is already too late: with an end of 940 the session is open at 939 and
    // expired at 940.
    return _tsSessionExpire <= static_cast<double>(getTimeStamp());
}

void ModelCloud::deauthentication()
{
    // Operations already under way are not ended by this, and the player's own account id is left
    // as it is.
    _device.clear();
    _id.clear();
    _auidBeforeAuthenticate.clear();
    _isAuthenticate = false;
    _tsSessionExpire = 0;
}

bool ModelCloud::canReuseSession() const
{
    // Off mobile devices the identity is not compared, so an open session is reused whoever the
    // player is.
    if (ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice())
        return true;
    const VOUser* user = player();
    if (!user)
        return false;
    // Must follow the same choice as chooseIdentity() on a mobile device. A player who gains or
    // loses the social token changes kind, so the comparison fails and a new session is opened.
    if (!user->fbToken().empty())
        return _device == DEVICE_FACEBOOK && _id == user->nid();
    return _device == SystemProperties::operatingSystem() && _id == user->did();
}

void ModelCloud::chooseIdentity()
{
    const VOUser* user = player();
    // A social token outranks the device: even a desktop run with one signs in with the social
    // identity.
    const bool social = user && !user->fbToken().empty();
    if (ConfigApplication::PLATFORM_WEB || social) {
        _device = DEVICE_FACEBOOK;
        _id = user ? user->nid() : "";
    } else if (SystemProperties::isDesktopDevice()) {
        // A shared test account of the desktop build.
        _device = DEVICE_AUID;
        _id = ConfigCloud::DESKTOP_IDENTITY();
    } else {
        _device = SystemProperties::operatingSystem();
        _id = user ? user->did() : "";
    }
}

void ModelCloud::authenticate(Callback onComplete, Callback onError, Callback onCancel)
{
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    operation->onCancel = std::move(onCancel);
    // Clears a stale flag, so the test below looks only at sessions that still have time left.
    if (isSessionExpired())
        _isAuthenticate = false;
    // Reuse skips just the first step. Locale and configuration are sent and read again, so packs
    // and marketing are refreshed on each call.
    if (_isAuthenticate && canReuseSession()) {
        runStep(operation, localeStep());
        return;
    }

    // Stays false until the configuration has been applied. If a later step fails or is cancelled,
    // the next call starts again from the first step.
    _isAuthenticate = false;
    chooseIdentity();
    // Read before the call, because the answer overwrites the player's account id and the two are
    // compared then.
    _auidBeforeAuthenticate = player() ? player()->aid() : "";
    // The identity itself stays out of every log.
    log("ModelCloud :: authenticate as " + _device + " for application " + ConfigCloud::APPID());
    // A social identity is proven by the player's social token.
    std::optional<std::string> socialToken;
    // Without a token the optional stays empty, as for a web player who has none.
    if (_device == DEVICE_FACEBOOK && player() && !player()->fbToken().empty())
        socialToken = player()->fbToken();
    runStep(operation, authenticateStep(_device, _id, std::move(socialToken), _auidBeforeAuthenticate));
}

ModelCloud::StepRef ModelCloud::authenticateStep(const std::string& device, const std::string& id,
                                                 std::optional<std::string> socialToken,
                                                 const std::string& auidBefore)
{
    // Identity and token are captured by value, so a Retry sends the same ones even if another
    // authentication has changed _device and _id since.
    auto send = [this, device, id, socialToken](Reply answered, Reply failed) {
        auto client = cloudService();
        // Part of the send, so a Retry connects again before it authenticates.
        client->connect(ConfigCloud::URL());
        client->authenticate(device, id, std::move(answered), std::move(failed), socialToken);
    };
    // Its own account before, so that an authentication started meanwhile changes nothing here.
    auto answered = [this, auidBefore](const OperationRef& operation, const Value& answer,
                                       const Callback& failed) {
        const Value& auidValue = answer["auid"];
        // The account may come as text or number; any other kind counts as missing.
        const std::string auid = auidValue.isString() || auidValue.isNumber() ? auidValue.toText() : "";
        if (auid.empty()) {
            Log::w("Warning : ModelCloud :: the authentication answer names no account", this);
            // Goes the way of a failed call: onError, or a prompt whose Retry authenticates again.
            failed();
            return;
        }
        // A missing or unreadable end would keep the session open for ever: it counts as over.
        const double expire = answer["expire"].toNumber();
        // The session counts as over 60 before the end the server gave: an answer of 1000 is kept
        // as 940. With 0 this authentication still runs to its end, but the next one opens a new
        // session.
        _tsSessionExpire = std::isfinite(expire) ? expire - 60 : 0;
        // Reported only when the account differs from the earlier one, so renewing the same
        // account sends no event.
        if (auid != auidBefore)
            TrackerManager::getInstance().trackInsightsEID(
                InsightEvents::SOCIAL_CONNECTION_QUORVEL, InsightsSocialConnectionDatasBuilder::build(auid));
        if (VOUser* user = player())
            user->setAid(auid);
        runStep(operation, localeStep());
    };
    return makeStep(TextKeys::NATIVE_POPUP_INFO_CLOUDSAVE, TextKeys::NATIVE_POPUP_CLOUD_AUTH_FAIL,
                    std::move(send), std::move(answered));
}

ModelCloud::StepRef ModelCloud::localeStep()
{
    return makeStep(
        TextKeys::NATIVE_POPUP_INFO_CLOUDSAVE, TextKeys::NATIVE_POPUP_CLOUD_AUTH_FAIL,
        [this](Reply answered, Reply failed) {
            // The locale is read when the call is made, so a Retry sends the one current by then.
            cloudService()->setLocale(player() ? player()->locale() : "", std::move(answered),
                                      std::move(failed));
        },
        [this](const OperationRef& operation, const Value&, const Callback&) {
            runStep(operation, configStep());
        });
}

ModelCloud::StepRef ModelCloud::configStep()
{
    return makeStep(
        TextKeys::NATIVE_POPUP_INFO_CLOUDSAVE, TextKeys::NATIVE_POPUP_CREDITS_FAIL,
        [this](Reply answered, Reply failed) {
            cloudService()->getConfig(std::move(answered), std::move(failed));
        },
        [this](const OperationRef& operation, const Value& answer, const Callback&) {
            // Applied before the operation ends, so onComplete() already finds the new packs and
            // marketing in place.
            applyConfig(answer);
            // The only place that opens the session for reuse.
            _isAuthenticate = true;
            end(operation, End::Complete);
        });
}

void ModelCloud::applyConfig(const Value& config)
{
    if (!_injector)
        return;
    auto packs = _injector->getInstance<ModelPacks>();
    // The same platform test as in canReuseSession(): one answer carries both pack lists, and just
    // the one for this platform is taken.
    if (ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice())
        packs->setPacksFB(config["FBCredits"]);
    else
        packs->setPacks(config["iaps"]);
    _injector->getInstance<ModelMarketing>()->setMarketing(config["marketing"]);

    const std::string folder = textOf(config["xml"]);
    if (folder.empty())
        return; // no data files on offer
    // Packs and marketing are set by now, so a rejected address costs only the data files.
    if (isDataFolderAddress(folder))
        _injector->getInstance<ModelDownload>()->setFolder(textOf(config["minVersion"]),
                                                           textOf(config["version"]), folder);
    else
        // The address is not shown: it came from outside and may carry anything.
        Log::w("Warning : ModelCloud :: the configuration's data-file address is neither the cloud "
               "host over https nor this machine; no data files are fetched",
               this);
}

// --- the other operations ------------------------------------------------------------------

ModelCloud::StepRef ModelCloud::finalStep(const char* offlineKey, const char* failKey, Send send,
                                          bool passAnswer)
{
    return makeStep(offlineKey, failKey, std::move(send),
                    [this, passAnswer](const OperationRef& operation, const Value& answer, const Callback&) {
                        end(operation, End::Complete, passAnswer ? answer : Value(nullptr));
                    });
}

void ModelCloud::sendOpenGraph(const std::shared_ptr<VOFacebookShare>& share, Callback onComplete,
                               Callback onError)
{
    // Nothing is sent and neither callback is called.
    if (!share)
        return;
    const std::string token = player() ? player()->fbToken() : "";
    // The share is cloned and the token copied now, so later changes by the caller do not alter
    // what a Retry posts.
    auto send = [this, share = share->cloneShare(), token](Reply answered, Reply failed) {
        cloudService()->sendOpenGraph(
            token, share->action_type().value_or(""), share->object_id().value_or(""),
            share->title().value_or(""), share->description().value_or(""), share->pictureUrl().value_or(""),
            share->link().value_or(""), share->isExplicit(), std::move(answered), std::move(failed));
    };
    if (!share->isExplicit()) {
        // Neither its answer nor its failure is heard, and offline it is dropped without a word.
        if (hasInternet())
            send(nullptr, nullptr);
        return;
    }
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    runStep(operation, finalStep(TextKeys::NATIVE_POPUP_INFO_CLOUDSAVE, TextKeys::NATIVE_POPUP_FBSHARE_FAIL,
                                 std::move(send), false));
}

void ModelCloud::verifyInApp(const std::shared_ptr<VOTransaction>& transaction, Callback onComplete,
                             Callback onError, Callback onRefused, bool repeatAccepted)
{
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    operation->onRefused = std::move(onRefused);
    // A missing transaction is still sent, with an empty receipt and signature, and the service
    // decides.
    const std::string receipt = transaction ? transaction->receipt() : "";
    const std::string signature = transaction ? transaction->signature() : "";
    // Has to be read after onRefused has moved into the operation; the parameter itself is empty
    // by then.
    const bool tellsRefusals = static_cast<bool>(operation->onRefused);
    auto send = [this, receipt, signature, tellsRefusals, repeatAccepted](Reply answered, Reply failed) {
        // A refusing status is an answer about the receipt, not a failed call.
        Reply onFailure = failed;
        // This lambda holds its own copies of both replies, so moving answered into the client
        // call below does not empty them.
        if (tellsRefusals)
            onFailure = [answered, failed, repeatAccepted](const Value& failure) {
                // Must come before the refusal test, since "Receipt.Used" passes that one too. The
                // true sent on is what isAcceptedReceipt() takes as a yes.
                if (repeatAccepted && isOwnRepeat(failure))
                    answered(Value(true));
                else if (isReceiptRefusal(failure))
                    answered(failure);
                else if (failed)
                    failed(failure);
            };
        cloudService()->verifyInapp(SystemProperties::operatingSystem(), receipt, signature,
                                    std::move(answered), std::move(onFailure));
    };
    // Only an answer that says yes accepts the purchase; a refusal goes the way of a failure
    // unless the caller tells the two apart.
    auto answered = [this](const OperationRef& op, const Value& answer, const Callback& failed) {
        if (isAcceptedReceipt(answer)) {
            end(op, End::Complete);
            return;
        }
        Log::w("Warning : ModelCloud :: the cloud service did not accept the receipt", this);
        // Refused ends at once with no prompt. Without the callback, failed() leads to onError or
        // to a Retry of the same receipt.
        if (op->onRefused)
            end(op, End::Refused);
        else
            failed();
    };
    runStep(operation,
            makeStep(TextKeys::NATIVE_POPUP_INFO_CLOUDSAVE, TextKeys::NATIVE_POPUP_VERIFPAYMENT_FAIL,
                     std::move(send), std::move(answered)));
}

void ModelCloud::getFriends(AnswerCallback onComplete, Callback onError)
{
    // Read once, so a Retry uses the token the player had when the operation began.
    const std::string token = player() ? player()->fbToken() : "";
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    runStep(operation,
            finalStep(
                TextKeys::NATIVE_POPUP_NEEDINTERNET_FBFRIENDS, TextKeys::NATIVE_POPUP_NEEDINTERNET_FBFRIENDS,
                [this, token](Reply answered, Reply failed) {
                    cloudService()->getFriends(token, std::vector<std::string>{"auid"}, std::move(answered),
                                               std::move(failed));
                },
                true));
}

void ModelCloud::getInbox(AnswerCallback onComplete, Callback onError, std::optional<std::string> inboxAppid)
{
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    runStep(operation,
            finalStep(
                TextKeys::NATIVE_POPUP_INBOX_GET_FAIL, TextKeys::NATIVE_POPUP_NEEDINTERNET_INBOX_GET,
                [this, inboxAppid](Reply answered, Reply failed) {
                    cloudService()->getInbox(std::move(answered), std::move(failed), inboxAppid);
                },
                true));
}

void ModelCloud::setInbox(const std::string& inboxAuid, const std::string& inboxData, Callback onComplete,
                          Callback onError)
{
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    runStep(operation,
            finalStep(
                TextKeys::NATIVE_POPUP_INBOX_SET_FAIL, TextKeys::NATIVE_POPUP_NEEDINTERNET_INBOX_SET,
                [this, inboxAuid, inboxData](Reply answered, Reply failed) {
                    // Both texts are captured copies, since the call may run long after the
                    // caller's strings are gone.
                    cloudService()->setInbox(inboxAuid, inboxData, std::move(answered), std::move(failed));
                },
                false));
}

void ModelCloud::deleteInbox(std::int32_t inboxIndex, Callback onComplete, Callback onError,
                             std::optional<std::string> inboxAppid)
{
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    runStep(operation,
            finalStep(
                TextKeys::NATIVE_POPUP_INBOX_SET_FAIL, TextKeys::NATIVE_POPUP_NEEDINTERNET_INBOX_SET,
                [this, inboxIndex, inboxAppid](Reply answered, Reply failed) {
                    // The index is kept as given, and a Retry repeats it unchanged.
                    cloudService()->deleteInbox(inboxIndex, std::move(answered), std::move(failed),
                                                inboxAppid);
                },
                false));
}

void ModelCloud::confirmTestPayment(const std::string& productId, Callback onComplete, Callback onError)
{
    // As with the other single-step operations, the session is not checked or renewed here; a
    // caller that needs one authenticates first.
    auto operation = begin(true, std::move(onComplete), std::move(onError));
    runStep(operation, finalStep(
                           TextKeys::NATIVE_POPUP_INFO_PAYMENTS, TextKeys::NATIVE_POPUP_VERIFPAYMENT_FAIL,
                           [this, productId](Reply answered, Reply failed) {
                               cloudService()->confirmTestPayment(productId, std::move(answered),
                                                                  std::move(failed));
                           },
                           false));
}

void ModelCloud::getAppleRates(const std::string& currency, AnswerCallback onComplete, Callback onError)
{
    rate(
        [this, currency](Reply answered, Reply failed) {
            cloudService()->getAppleRates(currency, std::move(answered), std::move(failed));
        },
        std::move(onComplete), std::move(onError));
}

void ModelCloud::getExchangeRate(const std::string& currency, AnswerCallback onComplete, Callback onError)
{
    rate(
        [this, currency](Reply answered, Reply failed) {
            cloudService()->getExchangeRate(currency, std::move(answered), std::move(failed));
        },
        std::move(onComplete), std::move(onError));
}

void ModelCloud::rate(Send send, AnswerCallback onComplete, Callback onError)
{
    // No overlay of its own; its end takes down whichever is up.
    auto operation = begin(false, std::move(onComplete), std::move(onError));
    runStep(operation, finalStep(TextKeys::NATIVE_POPUP_INFO_PAYMENTS,
                                 TextKeys::NATIVE_POPUP_VERIFPAYMENT_FAIL, std::move(send), true));
}

// --- running and ending --------------------------------------------------------------------

ModelCloud::StepRef ModelCloud::makeStep(const char* offlineKey, const char* failKey, Send send,
                                         Answered answered)
{
    return std::make_shared<Step>(Step{offlineKey, failKey, std::move(send), std::move(answered)});
}

ModelCloud::OperationRef ModelCloud::begin(bool overlay, Callback onComplete, Callback onError)
{
    // The wrapper is set even for an empty callback, hence the test inside it. It drops the answer
    // and lets end() treat both kinds of completion alike.
    return begin(overlay, AnswerCallback([onComplete = std::move(onComplete)](const Value&) {
                     if (onComplete)
                         onComplete();
                 }),
                 std::move(onError));
}

ModelCloud::OperationRef ModelCloud::begin(bool overlay, AnswerCallback onComplete, Callback onError)
{
    if (overlay)
        WaitingOverlay::show(*this);
    auto operation = std::make_shared<Operation>();
    operation->onComplete = std::move(onComplete);
    operation->onError = std::move(onError);
    return operation;
}

void ModelCloud::runStep(const OperationRef& operation, const StepRef& step)
{
    if (operation->ended)
        return;
    // Tested before each send, so a chain that loses the network between two steps stops here, and
    // a Retry while still offline prompts again.
    if (!hasInternet() || !cloudService()) {
        stepFailed(operation, step, step->offlineKey);
        return;
    }
    // Copied into both replies, because this may dangle by the time they run.
    std::weak_ptr<bool> alive = _alive;
    step->send(
        [this, alive, operation, step](const Value& answer) {
            // The order matters: _alive is tested before anything that could reach the model.
            if (alive.expired() || operation->ended)
                return;
            step->answered(operation, answer,
                           [this, operation, step] { stepFailed(operation, step, step->failKey); });
        },
        [this, alive, operation, step](const Value&) {
            // What went wrong stays with the client's log; the caller hears only that it did.
            if (!alive.expired() && !operation->ended)
                stepFailed(operation, step, step->failKey);
        });
}

void ModelCloud::stepFailed(const OperationRef& operation, const StepRef& step, const char* key)
{
    if (operation->ended)
        return;
    // Callers with an onError see no prompt; retrying is up to them.
    if (operation->onError) {
        end(operation, End::Error);
        return;
    }
    // Retry runs only the failed step, so an authentication that failed at the locale does not
    // sign in again. The operation has not ended, and the overlay is not taken down here.
    prompt(
        key, [this, operation, step] { runStep(operation, step); },
        [this, operation] { end(operation, End::Cancel); });
}

void ModelCloud::end(const OperationRef& operation, End how, const Value& answer)
{
    if (operation->ended)
        return;
    // Set before any callback runs, so a callback that leads back here cannot end the operation
    // twice.
    operation->ended = true;
    // Comes before the callbacks, so an operation started from one of them can put up its own
    // overlay without losing it here.
    WaitingOverlay::hide(*this);
    // All four are moved out, so what they captured is released when this returns, even if a reply
    // still holds the operation. Nothing after the chosen callback touches the model, which that
    // callback may destroy.
    AnswerCallback onComplete = std::move(operation->onComplete);
    Callback onError = std::move(operation->onError);
    Callback onRefused = std::move(operation->onRefused);
    Callback onCancel = std::move(operation->onCancel);
    if (how == End::Complete && onComplete)
        onComplete(answer);
    else if (how == End::Error && onError)
        onError();
    else if (how == End::Refused && onRefused)
        onRefused();
    else if (how == End::Cancel && onCancel)
        onCancel();
}

void ModelCloud::prompt(const char* key, Callback retry, Callback cancel)
{
    if (!Dialog::canShow()) {
        // Nothing could ever answer: the operation ends as a Cancel would end it.
        Log::w("Warning : ModelCloud :: no dialog can offer a retry; the operation is cancelled", this);
        // Runs at once, inside the call that failed.
        if (cancel)
            cancel();
        return;
    }
    _prompts.push_back({key, std::move(retry), std::move(cancel)});
    // With a dialog up the prompt only waits; the answer to that dialog brings it on.
    if (!_promptShown)
        showNextPrompt();
}

void ModelCloud::showNextPrompt()
{
    if (_prompts.empty())
        return;
    // Taken out of the queue before the dialog is shown, since its callbacks may add prompts and
    // change the deque.
    Prompt next = std::move(_prompts.front());
    _prompts.pop_front();
    _promptShown = true;
    std::weak_ptr<bool> alive = _alive;
    // The dialog is free again before either callback runs, so a Retry that fails once more
    // queues its prompt behind the ones already waiting.
    auto answered = [this, alive](const Callback& action) {
        if (alive.expired())
            return;
        // _promptShown is still true here, so a prompt raised by the action is only queued. With A
        // on screen and B waiting, a Retry of A that fails at once leaves B, A, and B is shown
        // next.
        if (action)
            action();
        // Tested again because the action may have destroyed the model.
        if (alive.expired())
            return;
        _promptShown = false;
        showNextPrompt();
    };
    Dialog::getInstance().show(
        Translations::translate(TextKeys::NATIVE_POPUP_TITLE_WARNING), Translations::translate(next.key),
        Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_RETRY),
        [answered, retry = next.retry] { answered(retry); },
        Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL),
        [answered, cancel = next.cancel] { answered(cancel); });
}

} // namespace bramble
