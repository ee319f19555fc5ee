/*
 * Drives cloud synchronisation as a chain of asynchronous calls to the cloud service. A status
 * query yields a code that leads to nothing more, a pull, a push or the fetch of a conflicting
 * copy, and each answer handler either starts the next call or closes the exchange. Successful
 * pulls and pushes meet in confirmed and then completed, while failures meet in fail, which
 * repeats the step or gives up. The _busy flag keeps guarded exchanges from overlapping, so it has
 * to be released before a public operation is used to continue, and _conflicted stays set until a
 * later exchange completes.
 */
#include "models/ModelCloudSave.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsCreateNewUserDatasBuilder.hpp"
#include "fw/tools/insights/InsightsSourceDatasBuilder.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/ICloudService.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "models/WaitingOverlay.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/cloud/verifyCloudData.hpp"
#include "platform/core/Json.hpp"
#include "platform/mvc/Injector.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace bramble {

using platform::Value;

namespace {

// These texts only reach the log, through fail; the error notice carries no message.
constexpr const char* kMissing = "une ou plusieurs propriétés de la réponse sont manquantes.";
constexpr const char* kUnknownCode = "Code de retour inconnu.";

// The envelope of a pull answer. The service may hand it back as the JSON text it was pushed as.
std::optional<Value> envelopeOf(const Value& answer)
{
    const Value& data = answer.get("data");
    if (data.isObject())
        return data;
    if (data.isString()) {
        // Text that does not parse, or parses to something other than an object, falls through to
        // the empty result, which the pull handlers turn into a failure.
        platform::Result<Value> parsed = platform::parseJson(data.asString());
        if (parsed.ok() && parsed.value().isObject())
            return parsed.value();
    }
    return std::nullopt;
}

// The user id and version of a pull or push answer; none when either is missing.
struct Counters {
    std::int32_t ui = 0;
    std::int32_t v = 0;
};

// Both fields must be numbers. Reading an absent one as 0 would let confirmed overwrite the local
// pair with zeros, and a version of 0 is what reportNewWebUser takes for a new user.
std::optional<Counters> countersOf(const Value& answer)
{
    const Value& ui = answer.get("UI");
    const Value& v = answer.get("V");
    if (!ui.isNumber() || !v.isNumber())
        return std::nullopt;
    return Counters{ui.toInt(), v.toInt()};
}

// The cloud copy of a conflict as a plain record: a null value or an empty list becomes an empty
// record, a list that has a first element stays as it is.
Value plainCopy(const Value& value)
{
    if (value.isNumber() || value.isBool() || value.isString())
        return value;
    if (value.isArray() && !value.at(0).isNullish())
        return value;
    // Works recursively on the fields: {"a": null, "b": [], "c": [1]} becomes {"a": {}, "b": {},
    // "c": [1]}. Records inside a list that is kept are not visited.
    Value copy = Value::object();
    for (const auto& [key, field] : value.fields())
        copy.set(key, plainCopy(field));
    return copy;
}

// A web-payment amount: a whole number from 0 to the bound; absent counts as 0, anything else as
// no amount at all.
std::optional<std::int64_t> creditAmount(const Value& value, std::int64_t bound)
{
    if (value.isNullish())
        return 0;
    if (!value.isNumber())
        return std::nullopt;
    const double amount = value.asDouble();
    // The range is tested before the cast below, because converting a double that does not fit the
    // integer type is undefined. With a bound of 100, 100 passes, while 2.5, -1 and 101 give no
    // amount.
    if (!std::isfinite(amount) || amount != std::floor(amount) || amount < 0 ||
        amount > static_cast<double>(bound))
        return std::nullopt;
    return static_cast<std::int64_t>(amount);
}

// Adds in 64 bits and caps at the largest int, so a big credit cannot wrap the balance to a
// negative one: 2147483600 + 100 gives 2147483647. There is no lower cap, as creditAmount lets no
// negative amount through.
int added(int balance, std::int64_t amount)
{
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

} // namespace

ModelCloudSave::ModelCloudSave() = default;

ModelCloudSave::~ModelCloudSave() = default;

void ModelCloudSave::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    setCollaborators(injector.getInstance<ICloudService>(), injector.getInstance<ModelSave>(),
                     injector.getInstance<ModelUser>());
}

void ModelCloudSave::setCollaborators(std::shared_ptr<ICloudService> cloudService,
                                      std::shared_ptr<ModelSave> modelSave,
                                      std::shared_ptr<ModelUser> modelUser)
{
    _cloudService = std::move(cloudService);
    _modelSave = std::move(modelSave);
    _modelUser = std::move(modelUser);
}

// Wraps a member handler for the service. The weak pointer is tested before `this` is touched, so
// an answer that arrives after the model is destroyed is dropped.
std::function<void(const Value&)> ModelCloudSave::answerTo(Handler handler)
{
    return [this, handler, alive = std::weak_ptr<bool>(_alive)](const Value& answer) {
        if (!alive.expired())
            (this->*handler)(answer);
    };
}

std::function<void(const Value&)> ModelCloudSave::failureOf(Step step)
{
    return [this, step, alive = std::weak_ptr<bool>(_alive)](const Value& failure) {
        if (!alive.expired())
            fail(step, failure.isString() ? failure.asString() : "the call failed");
    };
}

// ---- Operations ----

void ModelCloudSave::saveCloud()
{
    if (_busy)
        return;
    // Before the first completed exchange it is unknown how the two saves stand, so the service is
    // asked first instead of pushing blindly.
    if (_initialized)
        pushData();
    else
        checkStatus(false);
}

void ModelCloudSave::initialize(OnComplete onComplete, Callback onError)
{
    // Queued before the busy test, so that deliver also answers a caller who arrives in the middle
    // of an exchange.
    _waiting.push_back({std::move(onComplete), std::move(onError)});
    if (_busy) {
        Log::i("ModelCloudSave :: initialize: answered when the running exchange ends", this);
        return;
    }
    _busy = true;
    checkStatus(true);
}

void ModelCloudSave::pullData()
{
    if (_busy)
        return;
    _busy = true;
    sendPull();
}

void ModelCloudSave::pullConflictingData()
{
    if (_busy)
        return;
    _busy = true;
    // Busy is already set here although nothing was sent; fail clears it again, as it does for a
    // call that went out and failed.
    if (!ready())
        return fail(Step::ConflictingPull, "no cloud service");
    _cloudService->pullData(answerTo(&ModelCloudSave::onConflictingPull), failureOf(Step::ConflictingPull));
}

void ModelCloudSave::pushData(bool forceCheckStatus)
{
    if (_busy)
        return;
    // While a conflict is open a push would bypass the player's choice, so the cloud copy is
    // fetched instead, even with forceCheckStatus. This comes before _busy is set, since
    // pullConflictingData returns at once when it is.
    if (_conflicted)
        return pullConflictingData();
    _busy = true;
    if (forceCheckStatus)
        return checkStatus(true);
    // Has to precede the push: its test for version 0 reads the local version, which confirmed
    // replaces with the one in the answer.
    reportNewWebUser();
    sendPush();
}

void ModelCloudSave::resolvingConflictKeepingLocalData()
{
    resolve(false);
}

void ModelCloudSave::resolvingConflictKeepingRemoteData()
{
    resolve(true);
}

void ModelCloudSave::resolve(bool keepRemote)
{
    if (_busy)
        return;
    _busy = true;
    // Kept for completed, which runs one or more answers later and needs the choice to decide
    // whether a reboot is reported.
    _isRemote = keepRemote;
    const Step step = keepRemote ? Step::ResolveRemote : Step::ResolveLocal;
    if (!ready())
        return fail(step, "no cloud service");
    _cloudService->resolveConflict(
        answerTo(keepRemote ? &ModelCloudSave::onResolvedKeepingRemote : &ModelCloudSave::onResolvedKeepingLocal),
        failureOf(step));
}

void ModelCloudSave::updateData()
{
    // Raises the version at most one above the confirmed one, so several changes between two
    // pushes share a number. With both at 7 the first call gives 8, and further calls leave 8
    // until the service confirms it.
    if (_modelSave && _modelSave->v <= _modelSave->vServer)
        ++_modelSave->v;
}

// ---- Calls ----

// The query that saveCloud makes before initialisation runs beside any other exchange: it
// neither sets nor clears the busy flag of the one that holds it.
void ModelCloudSave::checkStatus(bool guarded)
{
    const Step step = guarded ? Step::GuardedStatus : Step::Status;
    if (!ready())
        return fail(step, "no cloud service");
    _cloudService->checkSaveStatus(
        static_cast<std::int32_t>(_modelSave->ui), static_cast<std::int32_t>(_modelSave->v),
        answerTo(guarded ? &ModelCloudSave::onGuardedStatus : &ModelCloudSave::onStatus), failureOf(step));
}

void ModelCloudSave::sendPull()
{
    if (!ready())
        return fail(Step::Pull, "no cloud service");
    _cloudService->pullData(answerTo(&ModelCloudSave::onPull), failureOf(Step::Pull));
}

// Only what the database committed goes up: a save that a failed write or a tutorial chapter
// still holds in memory waits for the save that writes it.
void ModelCloudSave::sendPush()
{
    // The order of the test matters: ready is checked first, so a null _modelSave is not
    // dereferenced. An empty result counts as a failed push and goes through the usual retries.
    std::optional<ModelSave::CommittedSave> committed =
        ready() ? _modelSave->getCommittedCloudData() : std::nullopt;
    if (!committed)
        return fail(Step::Push, "nothing committed to push yet");
    _cloudService->pushData(platform::toJson(committed->envelope), static_cast<std::int32_t>(committed->v),
                            answerTo(&ModelCloudSave::onPush), failureOf(Step::Push));
}

void ModelCloudSave::reportNewWebUser()
{
    if (!ConfigApplication::PLATFORM_WEB || !SystemProperties::isDesktopDevice() || !_modelSave ||
        _modelSave->v != 0)
        return;
    TrackerManager& tracker = TrackerManager::getInstance();
    tracker.trackInsightsEID(InsightEvents::SOURCE, InsightsSourceDatasBuilder::build(Consts::TRAFFIC_SOURCE));
    tracker.trackInsightsEID(InsightEvents::NEW_USER,
                             InsightsCreateNewUserDatasBuilder::build(Consts::TRAFFIC_SOURCE));
}

// ---- Answers ----

void ModelCloudSave::onStatus(const Value& answer)
{
    status(answer, false);
}

void ModelCloudSave::onGuardedStatus(const Value& answer)
{
    status(answer, true);
}

void ModelCloudSave::status(const Value& answer, bool guarded)
{
    const std::string code = answer.isString() ? answer.asString() : "";
    if (code != "SYNC" && code != "PULL" && code != "PUSH" && code != "CONFLICT")
        return fail(guarded ? Step::GuardedStatus : Step::Status, kUnknownCode);
    // A known code ends the count of failed queries, so the pull or push that follows starts with
    // its full number of retries.
    _retry = 0;
    // Released before the branches below, because pullData, pushData and pullConflictingData do
    // nothing while busy. In the unguarded case another exchange may hold the flag, and the
    // follow-up is then skipped.
    if (guarded)
        _busy = false;
    if (code == "SYNC")
        return completed(EventCloudSave::CMD_DATA_SYNCHRONISED, false);
    if (code == "PULL")
        return pullData();
    if (code == "PUSH")
        return pushData();
    // Set before the fetch, so that even if the fetch is skipped or fails, the next pushData is
    // led to the conflict instead of sending.
    _conflicted = true;
    pullConflictingData();
}

void ModelCloudSave::onPull(const Value& answer)
{
    std::optional<Value> envelope = envelopeOf(answer);
    std::optional<Counters> counters = countersOf(answer);
    if (!envelope || !counters)
        return fail(Step::Pull, kMissing);
    // Applied only whole: a save that fails its check, or that cannot be read, changes nothing.
    if (!verifyCloudData(*envelope))
        return fail(Step::Pull, "the pulled save fails its integrity check");
    if (!_modelSave->setCloudData(*envelope))
        return fail(Step::Pull, "the pulled save cannot be read");
    // Set before confirmed, which asks for the local write.
    _modelSave->saveType = SaveTypes::REMOTE;
    confirmed(counters->ui, counters->v, EventCloudSave::CMD_DATA_UPDATED);
    // Comes last, so the currency is added after the pulled save is in place and its pair
    // confirmed.
    creditWebPayment(*envelope);
}

void ModelCloudSave::onPush(const Value& answer)
{
    std::optional<Counters> counters = countersOf(answer);
    if (!counters)
        return fail(Step::Push, kMissing);
    confirmed(counters->ui, counters->v, EventCloudSave::CMD_DATA_SENT);
}

// A pull or push the service confirmed: its pair becomes both the local and the server's, and
// the local database is written without counting.
void ModelCloudSave::confirmed(std::int32_t ui, std::int32_t v, const char* noticeOnceInitialized)
{
    // The pair is stored before the save is requested, so the request goes out with the confirmed
    // numbers in place. _busy is cleared before completed, so a callback or listener may start a
    // new exchange.
    _modelSave->ui = _modelSave->uiServer = ui;
    _modelSave->v = _modelSave->vServer = v;
    requestSave(false);
    _retry = 0;
    _busy = false;
    completed(noticeOnceInitialized, true);
}

void ModelCloudSave::onConflictingPull(const Value& answer)
{
    std::optional<Value> envelope = envelopeOf(answer);
    std::optional<Counters> counters = countersOf(answer);
    if (!envelope || !counters)
        return fail(Step::ConflictingPull, kMissing);
    auto remote = std::make_shared<SaveModel>(plainCopy(*envelope), counters->ui, counters->v);
    // Only the server's half of the pair changes; the local ui and v stay, since the player has
    // not chosen yet. Callers queued by initialize are not answered here either: they wait for the
    // exchange that settles the conflict, or for a final failure.
    _modelSave->uiServer = counters->ui;
    _modelSave->vServer = counters->v;
    _retry = 0;
    _busy = false;
    EventCloudSave notice(EventCloudSave::CMD_CONFLICT, this, std::make_shared<SaveModel>(_modelSave->getSaveModel()),
                          std::move(remote));
    dispatch(notice);
}

// The push or pull that carries out the choice follows at once, the busy flag still set.
void ModelCloudSave::onResolvedKeepingLocal(const Value&)
{
    _retry = 0;
    // Calls sendPush and not pushData, which would return because _busy is set, and would
    // otherwise lead back to the conflict because _conflicted still is.
    sendPush();
}

void ModelCloudSave::onResolvedKeepingRemote(const Value&)
{
    _retry = 0;
    sendPull();
}

// ---- Endings ----

void ModelCloudSave::fail(Step step, const std::string& message)
{
    Log::w("ModelCloudSave :: " + message, this);
    // The retried operations refuse to run while busy, so the flag goes first. An unguarded status
    // query never took it and must leave it to its holder.
    if (step != Step::Status)
        _busy = false;
    // With MAX_RETRY at 3, the first three failures in a row each repeat the step at once, without
    // a delay; the fourth resets the count, answers the waiting callers and sends the error
    // notice.
    if (_retry < MAX_RETRY) {
        ++_retry;
        return retry(step);
    }
    _retry = 0;
    deliver(false);
    notify(EventCloudSave::CMD_ERROR, false);
}

// Goes back through the public operations, so their checks apply again. A push that fails after
// the player kept the local save therefore returns as a conflict fetch, and the choice is put to
// the player again.
void ModelCloudSave::retry(Step step)
{
    switch (step) {
    case Step::Status:
        return checkStatus(false);
    case Step::GuardedStatus:
        if (_busy)
            return;
        // checkStatus leaves the flag alone, so it is taken again here after fail released it.
        _busy = true;
        return checkStatus(true);
    case Step::Pull:
        return pullData();
    case Step::ConflictingPull:
        return pullConflictingData();
    case Step::Push:
        return pushData();
    case Step::ResolveLocal:
        return resolvingConflictKeepingLocalData();
    case Step::ResolveRemote:
        return resolvingConflictKeepingRemoteData();
    }
}

void ModelCloudSave::completed(const char* noticeOnceInitialized, bool reportReboot)
{
    // Computed before _conflicted is cleared below. It is true only when a pull or push closes a
    // conflict in which the cloud copy was chosen; a SYNC answer passes false for reportReboot.
    const bool needReboot = reportReboot && _conflicted && _isRemote;
    const bool first = !_initialized;
    // Set before the callbacks run, so a saveCloud made from one of them takes the push path.
    _initialized = true;
    deliver(true, needReboot);
    notify(first ? EventCloudSave::CMD_DATA_INITILIZED : noticeOnceInitialized);
    if (_conflicted) {
        _conflicted = false;
        notify(EventCloudSave::CMD_CONFLICT_RESOLVED, false);
    }
}

// Web-payment currency that the service put into the envelope it answered. It lies outside the
// envelope's signature, so only whole amounts within the configured bound are taken.
void ModelCloudSave::creditWebPayment(const Value& envelope)
{
    const Value& credits = envelope.get("tmp_credits");
    if (credits.isNullish())
        return;
    const std::int64_t bound = ConfigCloud::TMP_CREDITS_MAX();
    std::optional<std::int64_t> soft, hard;
    if (credits.isObject()) {
        soft = creditAmount(credits.get("credits_1"), bound);
        hard = creditAmount(credits.get("credits_2"), bound);
    }
    // One bad amount voids both: -1 with 10 credits nothing. Credits that are not an object also
    // end here, as both amounts are still empty.
    if (!soft || !hard) {
        Log::w("Warning : ModelCloudSave :: web-payment credits that are not whole amounts from 0 to " +
                   std::to_string(bound) + " are ignored",
               this);
        return;
    }
    // Soft currency, or else hard currency: never both.
    const std::int64_t softAmount = *soft;
    // Soft currency wins when both are present: 50 and 10 credit 50 soft and 0 hard, while 0 and
    // 10 credit 10 hard.
    const std::int64_t hardAmount = softAmount > 0 ? 0 : *hard;
    if (softAmount == 0 && hardAmount == 0)
        return;
    std::shared_ptr<VOUser> user = _modelUser ? _modelUser->getClonedUser() : nullptr;
    if (!user)
        return;
    user->setPaiements(user->paiements() + 1);
    user->setSoftMoney(added(user->softMoney(), softAmount));
    user->setHardMoney(added(user->hardMoney(), hardAmount));
    _modelUser->update(user);
    // Requested as counted, unlike the save in confirmed, because the new balance is a local
    // change made after the pair was confirmed.
    requestSave(true);
}

void ModelCloudSave::requestSave(bool counted)
{
    EventApplication save(EventApplication::CMD_SAVE, this, counted);
    dispatch(save);
}

void ModelCloudSave::notify(const char* type, bool withLocalData)
{
    std::shared_ptr<SaveModel> local =
        withLocalData && _modelSave ? std::make_shared<SaveModel>(_modelSave->getSaveModel()) : nullptr;
    EventCloudSave notice(type, this, std::move(local));
    dispatch(notice);
}

// The waiting screen goes first, then the callers hear, each once.
void ModelCloudSave::deliver(bool succeeded, bool needReboot)
{
    if (_waiting.empty())
        return;
    WaitingOverlay::hide(*this);
    // The list is moved out before any callback runs, so an initialize made from inside one joins
    // a fresh queue and does not disturb this loop. The clear makes the moved-from vector
    // definitely empty.
    std::vector<Waiting> waiting = std::move(_waiting);
    _waiting.clear();
    for (Waiting& caller : waiting) {
        if (succeeded && caller.onComplete)
            caller.onComplete(needReboot);
        else if (!succeeded && caller.onError)
            caller.onError();
    }
}

} // namespace bramble
