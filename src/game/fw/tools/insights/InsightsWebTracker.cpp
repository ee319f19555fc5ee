/*
 * Collects tracked events in a queue and posts them as one JSON batch when tracking has gone
 * quiet. trackEvent shapes the event, enqueue bounds the queue, and the tick timer, restarted by
 * each event, leads through onTickH and sendEvents to sendLive. post carries the request, and its
 * answer comes back through onHttpStatusH and then onCompleteH or onIOErrorH. initialize has to
 * succeed before sendLive posts anything, as it sets the ids and the prepared request. The virtual
 * sendEvents and onHttpStatusH let a derived tracker choose where events go and what happens to a
 * failed batch.
 */
#include "fw/tools/insights/InsightsWebTracker.hpp"

#include "config/ConfigInsight.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "fw/tools/timer/TimekeeperEvent.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/net/UrlLoader.hpp"
#include "utils/getTimeStamp.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace bramble {

namespace {

// Marker of the connection payload: filled from the device at tracking time.
constexpr const char* AUTOFILL = "autofill";

// The payload key chooses the device property. An unknown key gives an empty text, so the marker
// itself is never sent.
std::string autofill(const std::string& key)
{
    if (key == "os")
        return SystemProperties::operatingSystem();
    if (key == "firmware")
        return SystemProperties::operatingSystemVersion();
    if (key == "model")
        return SystemProperties::model();
    if (key == "screen_size")
        return SystemProperties::screenSize();
    if (key == "connection_type")
        return SystemProperties::connectionType();
    if (key == "browser")
        return SystemProperties::userAgent();
    return "";
}

std::string lower(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string statusText(int status)
{
    return "[HTTPStatusEvent type=\"httpStatus\" status=" + std::to_string(status) + "]";
}

} // namespace

InsightsWebTracker::InsightsWebTracker() = default;

// The destructor also releases _alive, the only owner of that flag, so callbacks of requests still
// under way find it expired and do nothing.
InsightsWebTracker::~InsightsWebTracker()
{
    if (_delayTimer)
        _delayTimer->destroy();
}

// Reduces the address to its lower-case host and then decides: with https any non-empty host
// passes, with http only this machine's names and loopback numbers do. Other schemes are refused.
bool InsightsWebTracker::isAllowedEndpoint(const std::string& url)
{
    const std::string text = lower(url);
    std::string rest;
    bool secure = false;
    if (text.rfind("https://", 0) == 0) {
        secure = true;
        rest = text.substr(8);
    } else if (text.rfind("http://", 0) == 0) {
        rest = text.substr(7);
    } else {
        return false;
    }
    // The authority ends at the first slash, question mark or hash, so an '@' or ':' further on in
    // a path or query is not read as part of the host.
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // The host is what follows any user part.
    const std::size_t at = authority.rfind('@');
    std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    // An IPv6 host contains colons, so it is cut after its closing bracket instead of at the
    // port's colon. With no closing bracket, npos + 1 wraps to 0, the host becomes empty and is
    // refused.
    if (!host.empty() && host.front() == '[')
        host = host.substr(0, host.find(']') + 1);
    else
        host = host.substr(0, host.find(':'));
    if (host.empty())
        return false;
    if (secure)
        return true;
    if (host == "localhost" || host == "[::1]")
        return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0)
        return false;
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string part = host.substr(start, dot - start);
        // Length and digits are tested before std::stoi, so it sees one to three digits and cannot
        // throw.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

platform::Value InsightsWebTracker::batch(const std::string& uid, const std::string& did, int aid,
                                          std::vector<platform::Value> events)
{
    platform::Value body = platform::Value::object();
    body.set("uid", uid);
    body.set("did", did);
    body.set("aid", aid);
    platform::Value list = platform::Value::array();
    list.items() = std::move(events);
    body.set("events", std::move(list));
    return body;
}

std::size_t InsightsWebTracker::queueLimit()
{
    return static_cast<std::size_t>(ConfigInsight::QUEUE_MAX());
}

// -1 means that no id was given. One valid id is enough, from the argument or from Consts::APP_ID;
// the argument wins when initialize picks between them.
bool InsightsWebTracker::checkApplicationID(int applicationID)
{
    if (applicationID != -1 || Consts::APP_ID != -1)
        return true;
    Log::e("Error : Le paramètre appId de la méthode initialize est incorrect.", this);
    return false;
}

// Fills the parts that are the same for each POST: method, address and headers. post copies this
// request and adds the body.
bool InsightsWebTracker::prepareRequest()
{
    if (Consts::INSIGHT_SERVICE_URL.empty()) {
        Log::d("Insights : pas d'adresse de service, aucun événement ne sera envoyé.", this);
        return false;
    }
    if (!isAllowedEndpoint(Consts::INSIGHT_SERVICE_URL)) {
        // The address is not shown: a refused one may carry anything.
        Log::w("Attention : l'adresse du service Insights est refusée (https, ou http sur cette machine "
               "seulement) : aucun événement ne sera envoyé.",
               this);
        return false;
    }
    _request = {};
    _request.method = platform::net::HttpMethod::Post;
    _request.url = Consts::INSIGHT_SERVICE_URL;
    _request.headers = {{"Content-type", "application/json"}};
    return true;
}

// With a delay of 0 or less no timer is made, and trackEvent then sends each event at once.
void InsightsWebTracker::createDelayTimer()
{
    _delayTicks = 0;
    if (Consts::INSIGHT_SENDING_DELAY <= 0)
        return;
    _delayTimer = std::make_unique<Timekeeper>();
    _delayTimer->setValue(0);
    _tickListener = platform::EventListener([this](platform::Event&) { onTickH(); });
    _delayTimer->addEventListener(TimekeeperEvent::CHANGE, _tickListener);
}

// Every failed check returns before _initialized is set, so the call may be repeated with better
// arguments. A user id is required here, from the argument or from Consts::USER_NID.
void InsightsWebTracker::initialize(int applicationID, const std::string& userID)
{
    if (_initialized) {
        Log::w("Attention : La classe IInsightService est déjà initialisé.", this);
        return;
    }
    if (!checkApplicationID(applicationID))
        return;
    if (SystemProperties::isMobileDevice()) {
        Log::e("Error : Vous ne devez pas utiliser ce tracker sur plateforme mobile. Utilisez le tracker "
               "InsightsMobileTracker",
               this);
        return;
    }
    if (userID.empty() && Consts::USER_NID.empty()) {
        Log::e("Error : Le paramètre userID de la méthode initialize est incorrect.", this);
        return;
    }
    if (!prepareRequest())
        return;
    _uid = userID.empty() ? Consts::USER_NID : userID;
    _did = DID_WEB;
    _aid = applicationID == -1 ? Consts::APP_ID : applicationID;
    createDelayTimer();
    _initialized = true;
}

void InsightsWebTracker::enqueue(platform::Value event)
{
    _events.push_back(std::move(event));
    const std::size_t limit = queueLimit();
    if (_events.size() <= limit)
        return;
    // With a limit of 3 and a fourth event, 4 - 3 = 1 event is erased at the front, leaving the
    // newest three.
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(_events.size() - limit));
    // One warning per full spell: the flag is lowered again when the queue is emptied.
    if (!_overflowWarned) {
        _overflowWarned = true;
        Log::w("Attention : La file des événements Insights est pleine (" + std::to_string(limit) +
                   ") : les plus anciens sont abandonnés.",
               this);
    }
}

// Builds the event and restarts the quiet period. Data that is not an object counts as an empty
// payload.
void InsightsWebTracker::trackEvent(int eventID, platform::Value data, std::int64_t timestamp)
{
    if (!data.isObject())
        data = platform::Value::object();
    // The keys are copied first, as the loop writes to data while walking them.
    const std::vector<std::string> names = data.keys();
    const std::size_t keys = names.size();
    for (const std::string& key : names)
        if (data.get(key).isString() && data.get(key).asString() == AUTOFILL)
            data.set(key, autofill(key));
    platform::Value event = platform::Value::object();
    event.set("eid", eventID);
    // A single key loses its name: {"amount": 50} is sent as ev 50, while a payload of several
    // keys goes as the whole object. With no key, ev is left out.
    if (keys == 1)
        event.set("ev", data.fields().begin()->second);
    else if (keys > 1)
        event.set("ev", data);
    event.set("ts", static_cast<std::int32_t>(timestamp > -1 ? timestamp : getTimeStamp()));
    enqueue(std::move(event));

    // Each event sets the count back to 0, so a burst of events ends in one batch rather than
    // many.
    _delayTicks = 0;
    if (_delayTimer)
        _delayTimer->startTicking();
    else
        sendEvents();
}

// The comparison is strict: with a delay of 5 the batch leaves on the sixth tick after the last
// event. The timer stops first and rests until trackEvent starts it again.
void InsightsWebTracker::onTickH()
{
    ++_delayTicks;
    if (_delayTicks > Consts::INSIGHT_SENDING_DELAY) {
        _delayTimer->stopTicking();
        sendEvents();
    }
}

void InsightsWebTracker::sendEvents()
{
    sendLive();
}

bool InsightsWebTracker::post(const platform::Value& body,
                              std::function<void(int status, const std::string& response)> onAnswer,
                              std::function<void(const std::string& message)> onFailure, std::string& error)
{
    // Checked again at each send, because the address is read afresh from Consts and may have
    // changed since initialize.
    if (!isAllowedEndpoint(Consts::INSIGHT_SERVICE_URL)) {
        error = "adresse du service refusée";
        return false;
    }
    if (!platform::Runtime::current()) {
        error = "pas de boucle pour porter la requête";
        return false;
    }
    platform::net::HttpRequest request = _request;
    request.url = Consts::INSIGHT_SERVICE_URL;
    const std::string json = platform::toJson(body);
    request.body.assign(json.begin(), json.end());
    // The callbacks hold the flag weakly, so a pending request neither keeps the tracker alive nor
    // calls into it after its destruction.
    std::weak_ptr<bool> alive = _alive;
    try {
        platform::net::UrlLoader::send(
            std::move(request),
            [alive, onAnswer = std::move(onAnswer)](int status, platform::Bytes response) {
                if (!alive.expired())
                    onAnswer(status, std::string(response.begin(), response.end()));
            },
            [alive, onFailure = std::move(onFailure)](const std::string& message) {
                if (!alive.expired())
                    onFailure(message);
            });
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void InsightsWebTracker::sendLive()
{
    if (!_initialized) {
        Log::e("Error : Vous devez initialiser le tracker avant de pouvoir l'utiliser", this);
        return;
    }
    if (_events.empty())
        return;
    // The callbacks need the batch after the queue has been cleared, so both share this copy.
    auto events = std::make_shared<std::vector<platform::Value>>(_events);
    std::string error;
    const bool started = post(
        batch(_uid, _did, _aid, *events),
        [this, events](int status, const std::string& response) {
            // The status hook runs before the result is logged and receives the batch, which lets
            // the mobile tracker store it.
            onHttpStatusH(status, *events);
            if (status >= 200 && status < 300)
                onCompleteH(response);
            else
                onIOErrorH("Error #2032: Stream Error. status=" + std::to_string(status));
        },
        [this, events](const std::string& message) {
            // Status 0 marks a failure without an HTTP answer, so the hook sees this outcome too.
            onHttpStatusH(0, *events);
            onIOErrorH(message);
        },
        error);
    // Nothing left, so the queue is kept and goes with the next send.
    if (!started) {
        Log::e("Error : Une erreur est survenue avant le call Insight - " + error, this);
        return;
    }
    // Emptied as soon as the request has started; events tracked from now on belong to the next
    // batch.
    _events.clear();
    _overflowWarned = false;
}

// Only logs: this tracker does not put a failed batch back in the queue.
void InsightsWebTracker::onHttpStatusH(int status, const std::vector<platform::Value>&)
{
    Log::d(statusText(status), this);
}

void InsightsWebTracker::onIOErrorH(const std::string& text)
{
    Log::e("Error : Une erreur de type IOError est survenue pendant le call Insight - " + text, this);
}

void InsightsWebTracker::onCompleteH(const std::string& response)
{
    Log::d("Call Insights terminé avec succès - " + response, this);
}

} // namespace bramble
