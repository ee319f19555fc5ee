/*
 * Sends events as the web tracker does, with a local database behind it for those that cannot be
 * delivered. Once the sending delay has run out, sendEvents posts the queue or, offline, moves it
 * into the events table; a live batch that ends with a status other than 200 is put there too.
 * checkForStoredEvents posts the oldest rows as one batch, and onStoredEventsStatusH deletes the
 * delivered rows and asks for the next batch, so the table drains step by step. Storing and
 * resending do nothing until initialize has opened the database.
 */
#include "fw/tools/insights/InsightsMobileTracker.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/core/Json.hpp"
#include "platform/storage/Folders.hpp"

#include <exception>
#include <utility>

namespace bramble {

namespace {

// eventId grows with each insert, so ordering by it gives the age of the rows. ev holds JSON text,
// and life is the number of sends a row still has.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS events (eventId INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, did TEXT, "
    "aid INTEGER, eid INTEGER, ev TEXT, ts INTEGER, life INTEGER)";

} // namespace

InsightsMobileTracker::InsightsMobileTracker(std::shared_ptr<ISQLStorage> storage)
    : _storage(std::move(storage))
{
}

// Replaces the web version without calling it. Each refused precondition returns before
// _initialized is set, so a later call can try again.
void InsightsMobileTracker::initialize(int applicationID, const std::string& userID)
{
    if (_initialized) {
        Log::w("Attention : La classe InsightsMobileTracker est déjà initialisé.", this);
        return;
    }
    if (!checkApplicationID(applicationID))
        return;
    if (!SystemProperties::isMobileDevice()) {
        Log::e("Error : Vous ne devez pas utiliser ce tracker sur plateforme non mobile. Utilisez le tracker "
               "InsightsWebTracker",
               this);
        return;
    }
    if (!SystemProperties::areAsyncPropertiesRetrieved()) {
        Log::e("Error : Vous devez initialiser la classe SystemProperties pour pouvoir utiliser ce tracker",
               this);
        return;
    }
    if (!prepareRequest())
        return;
    _did = SystemProperties::isDeviceIOS() ? DID_IOS : DID_ANDROID;
    // Without a given user, the device's own id stands for the uid.
    _uid = userID.empty() ? SystemProperties::deviceID() : userID;
    _aid = applicationID == -1 ? Consts::APP_ID : applicationID;
    createDelayTimer();

    // A missing storage folder ends the initialisation here, with _initialized still false.
    if (!_storageOpen) {
        if (platform::storage::Folders::storageDir().empty())
            return;
        if (!_storage)
            _storage = std::make_shared<SQLStorage>();
        _storage->openDB("insights" + std::to_string(_aid));
        _storage->request(CREATE_TABLE);
        _storageOpen = true;
    }
    // Rows left by an earlier run go out now, without waiting for a first live event.
    if (connected())
        checkForStoredEvents();
    _initialized = true;
}

bool InsightsMobileTracker::connected() const
{
    return SystemProperties::isConnected();
}

void InsightsMobileTracker::sendEvents()
{
    // Starts as true so that a failing network test leads to an attempted send rather than to
    // storage.
    bool online = true;
    try {
        online = connected();
    } catch (const std::exception& e) {
        Log::w("Attention : Il y a une erreur avec l'extension Native LumoNetworkInfo, la méthode sendEvents va "
               "se faire sans le test de connexion  -> " +
                   std::string(e.what()),
               this);
    }
    if (online)
        sendLive();
    else
        storeEvents();
}

// Moves the waiting queue into the table. With no open storage the events stay in memory, where
// enqueue keeps them bounded.
void InsightsMobileTracker::storeEvents()
{
    if (!_storageOpen || _events.empty())
        return;
    storeEvents(_events);
    _events.clear();
    _overflowWarned = false;
}

// Writes each event with the current uid, did and aid, since the event itself carries only eid, ev
// and ts. Rows of several users can therefore share the table, which is why checkForStoredEvents
// compares these three fields.
void InsightsMobileTracker::storeEvents(const std::vector<platform::Value>& events)
{
    if (!_storageOpen || events.empty())
        return;
    for (const platform::Value& event : events) {
        platform::Value values = platform::Value::object();
        values.set("uid", _uid);
        values.set("did", _did);
        values.set("aid", _aid);
        values.set("eid", event.get("eid").toInt());
        // An event without a payload is stored as the text "null", which checkForStoredEvents
        // turns back into an event with no ev key.
        values.set("ev", event.has("ev") ? platform::toJson(event.get("ev")) : std::string("null"));
        values.set("ts", event.get("ts").toInt());
        values.set("life", Consts::INSIGHT_EVENT_LIFETIME);
        _storage->request("INSERT INTO events (uid, did, aid, eid, ev, ts, life) "
                          "VALUES (:uid, :did, :aid, :eid, :ev, :ts, :life)",
                          values);
    }
    trimStore();
}

void InsightsMobileTracker::trimStore()
{
    auto count = _storage->request("SELECT COUNT(*) AS n FROM events");
    if (!count || count->empty())
        return;
    // With a limit of 100 and 103 rows, excess is 3 and the three lowest eventIds are deleted. At
    // or below the limit nothing is removed.
    const std::int64_t excess = count->front().get("n").asInt() - static_cast<std::int64_t>(queueLimit());
    if (excess <= 0)
        return;
    platform::Value values = platform::Value::object();
    values.set("excess", excess);
    _storage->request("DELETE FROM events WHERE eventId IN "
                      "(SELECT eventId FROM events ORDER BY eventId ASC LIMIT :excess)",
                      values);
    Log::w("Attention : Le stockage des événements Insights est plein (" + std::to_string(queueLimit()) +
               ") : les plus anciens sont abandonnés.",
           this);
}

// The events are the request's own copy, as sendLive has already emptied the queue. A 200 shows
// that the service answers, so it also restarts the resending of stored rows.
void InsightsMobileTracker::onHttpStatusH(int status, const std::vector<platform::Value>& events)
{
    InsightsWebTracker::onHttpStatusH(status, events);
    if (status == 200)
        checkForStoredEvents();
    else
        storeEvents(events);
}

void InsightsMobileTracker::checkForStoredEvents()
{
    if (_storedEventsChecking || !_storageOpen)
        return;
    // Stays set until the batch is answered, fails or cannot start. Without it, a second call
    // could post the same rows again while the first request is under way.
    _storedEventsChecking = true;
    auto rows = _storage->request("SELECT * FROM events ORDER BY eventId ASC");
    if (!rows || rows->empty()) {
        _storedEventsChecking = false;
        return;
    }
    const platform::Value& first = rows->front();
    _currentStoredEvents.clear();
    std::vector<platform::Value> events;
    // The index also counts skipped rows, so a batch looks at the first 20 rows and may hold
    // fewer. Rows of another uid, did or aid stay untouched for a later batch, because a batch
    // carries those fields once for all its events.
    for (std::size_t i = 0; i < rows->size() && i < static_cast<std::size_t>(STORED_BATCH); ++i) {
        const platform::Value& row = (*rows)[i];
        if (i > 0 && (row.get("uid") != first.get("uid") || row.get("did") != first.get("did") ||
                      row.get("aid") != first.get("aid")))
            continue;
        _currentStoredEvents.push_back(row);
        platform::Value values = platform::Value::object();
        values.set("eventId", row.get("eventId"));
        // The send is counted before the request starts. A row with life 3 is updated to 2, then
        // 1, and at the third send reaches 0 and is deleted, though it still travels in that last
        // batch.
        const std::int64_t life = row.get("life").asInt() - 1;
        if (life <= 0) {
            _storage->request("DELETE FROM events WHERE eventId = :eventId", values);
        } else {
            values.set("life", life);
            _storage->request("UPDATE events SET life = :life WHERE eventId = :eventId", values);
        }
        platform::Value event = platform::Value::object();
        event.set("eid", row.get("eid").toInt());
        const std::string ev = row.get("ev").toText();
        if (ev != "null") {
            auto parsed = platform::parseJson(ev);
            if (parsed)
                event.set("ev", parsed.value());
        }
        event.set("ts", row.get("ts").toInt());
        events.push_back(std::move(event));
    }

    std::string error;
    // Both callbacks share this flag, so whichever comes first settles the batch and a later one
    // is ignored.
    auto ended = std::make_shared<bool>(false);
    const bool started = post(
        batch(first.get("uid").toText(), first.get("did").toText(), first.get("aid").toInt(), std::move(events)),
        [this, ended](int status, const std::string& response) {
            if (*ended)
                return;
            *ended = true;
            onStoredEventsStatusH(status);
            if (status >= 200 && status < 300)
                onStoredEventsCompleteH(response);
        },
        [this, ended](const std::string& message) {
            if (*ended)
                return;
            *ended = true;
            // Status 0 stands for a request that failed without an HTTP answer; the rows that have
            // life left stay in the table.
            onStoredEventsStatusH(0);
            onStoredEventsErrorH(message);
        },
        error);
    if (!started) {
        _currentStoredEvents.clear();
        _storedEventsChecking = false;
    }
}

// The batch is taken out and the flag lowered before anything else, because the call at the end
// starts a new check that needs both free. Any status but 200 stops the chain, which a later
// successful live send can start again.
void InsightsMobileTracker::onStoredEventsStatusH(int status)
{
    Log::d("[HTTPStatusEvent type=\"httpStatus\" status=" + std::to_string(status) + "]", this);
    std::vector<platform::Value> sent;
    sent.swap(_currentStoredEvents);
    _storedEventsChecking = false;
    if (status != 200)
        return;
    for (const platform::Value& row : sent) {
        platform::Value values = platform::Value::object();
        values.set("eventId", row.get("eventId"));
        _storage->request("DELETE FROM events WHERE eventId = :eventId", values);
    }
    checkForStoredEvents();
}

void InsightsMobileTracker::onStoredEventsErrorH(const std::string& text)
{
    Log::e("Error : Une erreur est survenue pendant le call Insights des événements archivés - " + text, this);
}

void InsightsMobileTracker::onStoredEventsCompleteH(const std::string& response)
{
    Log::d("Call Insights des événements archivés terminé avec succès - " + response, this);
}

} // namespace bramble
