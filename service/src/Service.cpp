#include "Service.hpp"

#include "Crypto.hpp"
#include "LogText.hpp"
#include "SaveGrant.hpp"

#include "platform/core/Json.hpp"

#include <chrono>
#include <cmath>

namespace cloudsvc {

using platform::Value;
using platform::net::AmfBody;
using platform::net::AmfEncoding;
using platform::net::AmfPacket;

namespace {

constexpr std::size_t kCookieBytes = 32;
constexpr std::size_t kMaxTimeStampDigits = 18;
constexpr std::size_t kMaxIdentity = 256;
constexpr std::size_t kMaxShortText = 1024;
constexpr std::size_t kMaxJsonText = 4u << 20;
// Calls a client sends together may arrive in any order: a time stamp this far below the greatest
// one taken is still taken once. Well past the client's 30 s time-out.
constexpr std::int64_t kReorderWindowMs = 60'000;
// The identity kind of the social network's accounts.
constexpr const char* kSocialKind = "facebook";

// Units of each currency for one euro, and the store's rate of it.
struct Rate {
    const char* currency;
    double perEuro;
    double appleRate;
};
constexpr Rate kRates[] = {
    {"EUR", 1.0, 1.0},   {"USD", 1.08, 1.0},  {"GBP", 0.86, 0.9},    {"CHF", 0.95, 1.0},
    {"CAD", 1.47, 1.4},  {"AUD", 1.63, 1.5},  {"JPY", 157.0, 150.0}, {"SEK", 11.4, 11.0},
    {"NOK", 11.6, 11.0}, {"DKK", 7.46, 7.5},  {"PLN", 4.32, 4.3},    {"BRL", 5.4, 5.0},
    {"MXN", 18.5, 18.0}, {"RUB", 98.0, 90.0}, {"CNY", 7.8, 7.0},     {"KRW", 1450.0, 1400.0},
};

const Rate* rateOf(const std::string& currency)
{
    for (const Rate& r : kRates)
        if (currency == r.currency)
            return &r;
    return nullptr;
}

bool isHex(std::string_view s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// "t": decimal digits only, as the client writes them.
bool readTimeStamp(const std::string& text, std::int64_t& out)
{
    if (text.empty() || text.size() > kMaxTimeStampDigits)
        return false;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    out = n;
    return true;
}

bool readText(const Value& v, std::string& out, std::size_t max, bool allowEmpty = true)
{
    if (!v.isString() || v.asString().size() > max || (!allowEmpty && v.asString().empty()))
        return false;
    out = v.asString();
    return true;
}

// A JSON text that must hold an object.
bool readJsonObject(const Value& v, Value& out)
{
    std::string text;
    if (!readText(v, text, kMaxJsonText))
        return false;
    auto parsed = platform::parseJson(text);
    if (!parsed || !parsed.value().isObject())
        return false;
    out = std::move(parsed).value();
    return true;
}

bool readAppid(const Value& v, std::string& out)
{
    if (!readText(v, out, 64, false))
        return false;
    for (char c : out)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

} // namespace

struct Service::Call {
    const Request& request;
    std::string clientKey;
    Value::Array args;
    std::int64_t now = 0;
    std::int64_t auid = 0; // set by sessionOf
    // The client's row as sessionOf read it, just before the handler runs: read once a call.
    ClientRow client;

    const Value& arg(std::size_t i) const
    {
        static const Value none = Value::undefined();
        return i < args.size() ? args[i] : none;
    }
};

Service::Service(Store& store, ServiceOptions options, Clock clock, LogSink log)
    : _store(store), _options(std::move(options)), _clock(clock ? std::move(clock) : Clock(systemSeconds)),
      _log(log ? std::move(log) : LogSink(toStandardError))
{
    _handlers = {
        {"authenticate", &Service::authenticate},
        {"setLocale", &Service::setLocale},
        {"batch", &Service::batch},
        {"checkSaveStatus", &Service::checkSaveStatus},
        {"deleteInbox", &Service::deleteInbox},
        {"getConfig", &Service::getConfig},
        {"getFriends", &Service::getFriends},
        {"getInbox", &Service::getInbox},
        {"pullData", &Service::pullData},
        {"pushData", &Service::pushData},
        {"resetVersion", &Service::resetVersion},
        {"resolveConflict", &Service::resolveConflict},
        {"sendNotification", &Service::sendNotification},
        {"sendOpenGraph", &Service::sendOpenGraph},
        {"setCRM", &Service::setCRM},
        {"setInbox", &Service::setInbox},
        {"setNotificationToken", &Service::setNotificationToken},
        {"verifyInapp", &Service::verifyInapp},
        {"confirmTestPayment", &Service::confirmTestPayment},
        {"getAppleRates", &Service::getAppleRates},
        {"getExchangeRate", &Service::getExchangeRate},
    };
}

Value Service::errorStatus(const std::string& code, const std::string& description)
{
    return Value::object({{"level", "error"}, {"code", code}, {"description", description}});
}

namespace {

AmfBody answer(const AmfBody& request, bool ok, Value value)
{
    AmfBody body;
    body.target = request.response + (ok ? "/onResult" : "/onStatus");
    body.response = "null";
    body.value = std::move(value);
    body.encoding = AmfEncoding::Amf3;
    return body;
}

} // namespace

Reply Service::handle(const Request& request, const AmfPacket& packet)
{
    Reply reply;
    const auto started = std::chrono::steady_clock::now();
    auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };

    // The client: its cookie, or a new one.
    std::string cookie = request.cookie;
    if (cookie.size() != kCookieBytes * 2 || !isHex(cookie)) {
        cookie = randomHex(kCookieBytes);
        reply.newCookie = cookie;
    }
    Call call{request, sha256Hex(cookie), {}, _clock(), 0, {}};

    // One refusal for the whole request: nothing is changed.
    auto refuseAll = [&](const std::string& code, const std::string& description) {
        for (const AmfBody& body : packet.bodies) {
            reply.packet.bodies.push_back(answer(body, false, errorStatus(code, description)));
            logCall(body.target, 0, "refused: " + description, elapsedMs());
        }
        if (packet.bodies.empty())
            logCall("-", 0, "refused: " + description, elapsedMs());
        return reply;
    };

    if (cookie.empty())
        return refuseAll("Server.Random", "no random bytes for a cookie");
    std::int64_t t = 0;
    const std::string expected =
        readTimeStamp(request.t, t) ? sha1Hex(request.t + _options.signing) : std::string();
    if (expected.empty() || !sameSecret(expected, request.h))
        return refuseAll("Request.Signature", "bad signature");
    auto taken = _store.takeTimestamp(call.clientKey, t, kReorderWindowMs);
    if (!taken)
        return refuseAll("Server.Store", "the service's data cannot be reached");
    if (!taken.value())
        return refuseAll("Request.Replayed", "time stamp already taken or too old");

    for (const AmfBody& body : packet.bodies) {
        const auto callStarted = std::chrono::steady_clock::now();
        Outcome out = dispatch(body.target, body.value, call, false);
        reply.packet.bodies.push_back(answer(body, out.ok, std::move(out.value)));
        logCall(body.target, call.auid, out.reason.empty() ? "ok" : out.reason,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - callStarted)
                    .count());
    }
    return reply;
}

void Service::refuseMalformed()
{
    // Not the reader's text: it may quote the request's bytes.
    logCall("-", 0, "refused: malformed request", 0);
}

Service::Outcome Service::dispatch(const std::string& method, const Value& args, Call& call, bool inBatch)
{
    const std::string prefix = _options.serviceName + ".";
    auto handler = method.starts_with(prefix) ? _handlers.find(std::string_view(method).substr(prefix.size()))
                                              : _handlers.end();
    if (handler == _handlers.end())
        return refused("Method.Unknown", "unknown method");
    if (inBatch && handler->second == &Service::batch)
        return refused("Method.Unknown", "a batch cannot hold a batch");
    if (!args.isArray() && !args.isNullish())
        return refused("Arguments.Invalid", "wrong arguments");
    call.args = args.isArray() ? args.items() : Value::Array{};
    call.auid = 0;
    call.client = ClientRow{};
    if (handler->second != &Service::authenticate) {
        Outcome session = sessionOf(call);
        if (!session.ok)
            return session;
    }
    return (this->*handler->second)(call);
}

Service::Outcome Service::sessionOf(Call& call)
{
    auto client = _store.client(call.clientKey);
    if (!client)
        return storeFailed();
    if (!client.value() || client.value()->auid == 0)
        return refused("Session.Missing", "not authenticated");
    call.auid = client.value()->auid;
    call.client = *client.value();
    if (client.value()->expire <= call.now)
        return refused("Session.Expired", "session expired");
    return {};
}

// Every handler below answers a value, never null: an empty answer reads as a failure.
Service::Outcome Service::refused(const std::string& code, const std::string& description)
{
    return Outcome{errorStatus(code, description), false, "refused: " + description};
}

Service::Outcome Service::storeFailed()
{
    return Outcome{errorStatus("Server.Store", "the service's data cannot be reached"), false,
                   "error: store"};
}

Service::Outcome Service::authenticate(Call& call)
{
    std::string kind, identity;
    if (!readText(call.arg(0), kind, kMaxIdentity, false) ||
        !readText(call.arg(1), identity, kMaxIdentity, false))
        return refused("Arguments.Invalid", "wrong arguments");
    // A social account is opened only with a token of that very person.
    if (kind == kSocialKind) {
        auto person = socialPerson(call.arg(2), call.now);
        if (!person)
            return storeFailed();
        if (!person.value() || person.value()->id != identity)
            return refused("Session.Refused", "the social token is not good for that identity");
    }
    auto account = _store.accountFor(kind, identity);
    auto before = _store.client(call.clientKey);
    if (!account || !before)
        return storeFailed();
    const std::int64_t expire = call.now + _options.sessionSeconds;
    if (!_store.bindSession(call.clientKey, account.value(), expire))
        return storeFailed();
    // Another account's standing with its save means nothing for this one.
    if (!before.value() || before.value()->auid != account.value())
        if (!_store.setGrant(call.clientKey, ""))
            return storeFailed();
    call.auid = account.value();
    return {Value::object({{"auid", std::to_string(account.value())}, {"expire", expire}})};
}

Service::Outcome Service::setLocale(Call& call)
{
    std::string locale;
    if (!readText(call.arg(0), locale, 16))
        return refused("Arguments.Invalid", "wrong arguments");
    if (!_store.setAccountField(call.auid, "locale", locale))
        return storeFailed();
    return {true};
}

Service::Outcome Service::batch(Call& call)
{
    std::string text;
    if (!readText(call.arg(0), text, kMaxJsonText))
        return refused("Arguments.Invalid", "wrong arguments");
    auto parsed = platform::parseJson(text);
    if (!parsed || !parsed.value().isArray())
        return refused("Arguments.Invalid", "the batch is not a JSON list");
    Value answers = Value::array();
    const std::int64_t auid = call.auid;
    for (const Value& entry : parsed.value().items()) {
        const auto started = std::chrono::steady_clock::now();
        const std::string method = entry["method"].asString();
        Call inner{call.request, call.clientKey, {}, call.now, 0, {}};
        Outcome out = entry.isObject() ? dispatch(method, entry["params"], inner, true)
                                       : Outcome{Value(), false, "refused: not a call"};
        logCall(
            method, inner.auid ? inner.auid : auid, out.reason.empty() ? "ok" : out.reason,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        Value item = Value::object();
        if (entry.isObject() && entry.has("id"))
            item.set("id", entry["id"]);
        // A failing call gives empty results, as the client reads them.
        item.set("results", out.ok ? std::move(out.value) : Value(nullptr));
        answers.push(std::move(item));
    }
    return {std::move(answers)};
}

Service::Outcome Service::checkSaveStatus(Call& call)
{
    std::int32_t ui = 0, v = 0;
    if (!readInt32(call.arg(0), ui) || !readInt32(call.arg(1), v))
        return refused("Arguments.Invalid", "wrong arguments");
    auto stored = _store.save(call.auid);
    if (!stored)
        return storeFailed();
    const SaveGrant grant = SaveGrant::forStatus(stored.value() ? &*stored.value() : nullptr, ui, v);
    if (!_store.setGrant(call.clientKey, grant.text()))
        return storeFailed();
    return {grant.word};
}

Service::Outcome Service::pushData(Call& call)
{
    Value envelope;
    std::int32_t v = 0;
    if (!readJsonObject(call.arg(0), envelope) || !readInt32(call.arg(1), v))
        return refused("Data.Invalid", "the save is not a JSON object with a version");
    auto stored = _store.save(call.auid);
    if (!stored)
        return storeFailed();
    const SaveGrant grant = SaveGrant::parse(call.client.grant);
    const SaveRow* current = stored.value() ? &*stored.value() : nullptr;
    if (current && !grant.allowsPush())
        return refused("Save.NotGranted", "the save may not be written now: ask for its status first");

    SaveRow row;
    row.envelope = call.arg(0).asString(); // stored exactly as sent
    row.v = v;
    row.updated = call.now;
    // Every write is a new line: two devices that both moved on from one save then differ in UI,
    // and the second to come back meets a conflict instead of a false SYNC.
    row.ui = SaveGrant::newLine(current);
    auto written =
        _store.putSave(call.auid, row, current ? std::optional<std::int32_t>(current->v) : std::nullopt);
    if (!written)
        return storeFailed();
    if (!written.value())
        return refused("Save.Raced", "another write came first: try again");
    if (!_store.setGrant(call.clientKey, SaveGrant{SaveGrant::PUSH, true, row.ui, row.v}.text()))
        return storeFailed();
    return {Value::object({{"UI", row.ui}, {"V", row.v}})};
}

Service::Outcome Service::pullData(Call& call)
{
    auto stored = _store.save(call.auid);
    if (!stored)
        return storeFailed();
    if (!stored.value())
        return refused("Save.None", "no save is stored");
    const SaveRow& row = *stored.value();
    auto data = platform::parseJson(row.envelope);
    if (!data)
        return Outcome{errorStatus("Save.Damaged", "the stored save cannot be read"), false,
                       "error: stored save"};
    Value envelope = std::move(data).value();
    // A conflict's copy is only shown to the player: the conflict stands until it is resolved, and
    // pending credits wait for a pull that the game applies.
    if (SaveGrant::parse(call.client.grant).word != SaveGrant::CONFLICT) {
        if (!_store.setGrant(call.clientKey, SaveGrant{SaveGrant::SYNC, true, row.ui, row.v}.text()))
            return storeFailed();
        // Taken last, once nothing else can fail, so a failed pull never loses them. The stored
        // envelope keeps its own value.
        if (envelope.isObject()) {
            auto credits = _store.takeCredits(call.auid);
            if (!credits)
                return storeFailed();
            PendingCredits taken = credits.value();
            // The game credits the soft amount or else the hard one, never both: with both
            // pending, the hard amount waits for the next pull.
            if (taken.soft > 0 && taken.hard > 0) {
                if (!_store.addCredits(call.auid, PendingCredits{0, taken.hard})) {
                    _store.addCredits(call.auid, PendingCredits{taken.soft, 0});
                    return storeFailed();
                }
                taken.hard = 0;
            }
            if (!taken.empty())
                envelope.set("tmp_credits", Value::object({{"credits_1", taken.soft}, {"credits_2", taken.hard}}));
        }
    }
    return {Value::object({{"data", std::move(envelope)}, {"UI", row.ui}, {"V", row.v}})};
}

Service::Outcome Service::resolveConflict(Call& call)
{
    if (!_store.setGrant(call.clientKey, SaveGrant{SaveGrant::RESOLVED}.text()))
        return storeFailed();
    return {true};
}

Service::Outcome Service::resetVersion(Call& call)
{
    // Forgets where this client stands with the save: its next write needs a new status query.
    if (!_store.setGrant(call.clientKey, ""))
        return storeFailed();
    return {true};
}

Service::Outcome Service::getConfig(Call&)
{
    auto config = configuration();
    if (!config)
        return storeFailed();
    if (!config.value())
        return refused("Config.Missing", "no configuration");
    return {std::move(*config.value())};
}

Service::Outcome Service::getFriends(Call& call)
{
    std::string token, fields;
    if (!readText(call.arg(0), token, kMaxShortText) || !readText(call.arg(1), fields, kMaxShortText))
        return refused("Arguments.Invalid", "wrong arguments");
    auto person = socialPerson(call.arg(0), call.now);
    if (!person)
        return storeFailed();
    if (!person.value())
        return refused("Social.Token", "the social token is not good");
    // The friends who play: those with a social account here.
    Value friends = Value::array();
    for (const std::string& id : person.value()->friends) {
        const SocialPerson* other = _options.people.find(id);
        auto account = _store.findAccount(kSocialKind, id);
        if (!account)
            return storeFailed();
        if (!other || !account.value())
            continue;
        friends.push(Value::object(
            {{"facebook", Value::object({{"nid", other->id}, {"firstname", other->firstName}, {"lastname", other->lastName}})},
             {"data", Value::object({{"auid", std::to_string(*account.value())}})}}));
    }
    return {std::move(friends)};
}

Service::Outcome Service::getInbox(Call& call)
{
    std::string appid = call.request.appid;
    if (call.args.size() > 0 && !readAppid(call.arg(0), appid))
        return refused("Arguments.Invalid", "wrong arguments");
    auto rows = _store.inbox(call.auid, appid);
    if (!rows)
        return storeFailed();
    Value list = Value::array();
    for (const InboxRow& row : rows.value()) {
        auto message = platform::parseJson(row.message);
        list.push(message ? std::move(message).value() : Value::object({{"from", row.from}}));
    }
    return {std::move(list)};
}

Service::Outcome Service::deleteInbox(Call& call)
{
    std::int32_t index = 0;
    std::string appid = call.request.appid;
    if (!readInt32(call.arg(0), index) || (call.args.size() > 1 && !readAppid(call.arg(1), appid)))
        return refused("Arguments.Invalid", "wrong arguments");
    auto removed = _store.deleteInbox(call.auid, appid, index);
    if (!removed)
        return storeFailed();
    if (!removed.value())
        return refused("Inbox.NoEntry", "no message at that position");
    return {true};
}

Service::Outcome Service::setInbox(Call& call)
{
    std::string recipientText;
    Value message;
    if (!readText(call.arg(0), recipientText, 20, false) || !readJsonObject(call.arg(1), message))
        return refused("Data.Invalid", "the message is not a JSON object for an account");
    std::int64_t recipient = 0;
    if (!readTimeStamp(recipientText, recipient) || recipient <= 0)
        return refused("Data.Invalid", "the message is not a JSON object for an account");
    if (!message["type"].isString() || message["type"].asString().empty())
        return refused("Data.Invalid", "the message has no type");
    // Messages go between friends of the social network only.
    auto sender = socialIdOf(call.auid);
    auto receiver = socialIdOf(recipient);
    if (!sender || !receiver)
        return storeFailed();
    if (sender.value().empty() || receiver.value().empty() ||
        !_options.people.areFriends(sender.value(), receiver.value()))
        return refused("Inbox.NotFriend", "the recipient is not a friend of the sender");
    // The sender is the session's account, whatever the message says; the inbox is the gateway's.
    const std::string from = std::to_string(call.auid);
    Value stored = Value::object({{"from", from}, {"type", message["type"]}});
    if (message.has("value"))
        stored.set("value", message["value"]);
    stored.set("appid", call.request.appid);
    if (!_store.addInbox(recipient, call.request.appid, InboxRow{0, from, platform::toJson(stored)}))
        return storeFailed();
    return {true};
}

Service::Outcome Service::sendNotification(Call& call)
{
    std::string auid, message, type;
    if (!readText(call.arg(0), auid, 20) || !readText(call.arg(1), message, kMaxShortText) ||
        !readText(call.arg(2), type, kMaxShortText))
        return refused("Arguments.Invalid", "wrong arguments");
    return {true};
}

Service::Outcome Service::sendOpenGraph(Call& call)
{
    std::string token, action, object;
    Value story;
    const Value& explicitShare = call.arg(4);
    if (!readText(call.arg(0), token, kMaxShortText) || !readText(call.arg(1), action, 64) ||
        !readText(call.arg(2), object, 64) || !readJsonObject(call.arg(3), story) ||
        !(explicitShare.isNullish() || explicitShare.isBool() || explicitShare.isNumber()))
        return refused("Arguments.Invalid", "wrong arguments");
    auto person = socialPerson(call.arg(0), call.now);
    if (!person)
        return storeFailed();
    if (!person.value())
        return refused("Social.Token", "the social token is not good");
    Value record = Value::object({{"person", person.value()->id}, {"action", action}, {"object", object}});
    for (const char* key : {"title", "description", "image", "link"})
        record.set(key, story[key].isString() ? story[key] : Value(""));
    record.set("explicit", explicitShare.isBool() ? explicitShare.asBool()
                                                 : explicitShare.isNumber() && explicitShare.asDouble() != 0);
    if (!_store.addSocialRecord("stories", platform::toJson(record)))
        return storeFailed();
    return Outcome(true, true, "ok (story " + loggable(action) + ")");
}

Service::Outcome Service::setCRM(Call& call)
{
    if (!_store.setAccountField(call.auid, "crm", platform::toJson(call.arg(0))))
        return storeFailed();
    return {true};
}

Service::Outcome Service::setNotificationToken(Call& call)
{
    std::string token;
    if (!readText(call.arg(0), token, kMaxShortText))
        return refused("Arguments.Invalid", "wrong arguments");
    if (!_store.setAccountField(call.auid, "notificationToken", token))
        return storeFailed();
    return {true};
}

platform::Result<std::optional<Value>> Service::configuration()
{
    auto text = _store.config();
    if (!text)
        return text.as<std::optional<Value>>();
    if (!text.value() || text.value()->empty())
        return std::optional<Value>();
    auto parsed = platform::parseJson(*text.value());
    if (!parsed || !parsed.value().isObject())
        return std::optional<Value>();
    return std::optional<Value>(std::move(parsed).value());
}

namespace {

constexpr std::size_t kSignatureHexDigits = 64;
constexpr double kMostCredits = 1'000'000'000;

// The test store's receipt: {"orderId", "productId", "purchaseToken", "purchaseTime"}.
struct Receipt {
    std::string orderId;
    std::string productId;
};

std::optional<Receipt> readReceipt(const std::string& text)
{
    auto parsed = platform::parseJson(text);
    if (!parsed || !parsed.value().isObject())
        return std::nullopt;
    const Value& r = parsed.value();
    Receipt receipt;
    const Value& order = r["orderId"];
    if (order.isNumber() && std::trunc(order.asDouble()) == order.asDouble() && order.asDouble() >= 0 &&
        order.asDouble() < 1e18)
        receipt.orderId = std::to_string(static_cast<std::int64_t>(order.asDouble()));
    else if (!readText(order, receipt.orderId, kMaxShortText, false))
        return std::nullopt;
    if (!readText(r["productId"], receipt.productId, kMaxShortText, false) ||
        !r["purchaseToken"].isString() || !r["purchaseTime"].isNumber())
        return std::nullopt;
    return receipt;
}

// Whether the configuration's "iaps" (JSON text of the mobile packs) sells that product.
bool sellsInApp(const Value& config, const std::string& productId)
{
    if (!config["iaps"].isString())
        return false;
    auto packs = platform::parseJson(config["iaps"].asString());
    if (!packs || !packs.value().isArray())
        return false;
    for (const Value& pack : packs.value().items())
        if (pack.isObject() && pack["product_id"].isString() && pack["product_id"].asString() == productId)
            return true;
    return false;
}

} // namespace

Service::Outcome Service::verifyInapp(Call& call)
{
    std::string platformName, receipt, signature;
    if (!readText(call.arg(0), platformName, 64) || !readText(call.arg(1), receipt, kMaxJsonText) ||
        !(call.arg(2).isNullish() || readText(call.arg(2), signature, kMaxShortText)))
        return refused("Arguments.Invalid", "wrong arguments");
    if (receipt.empty())
        return refused("Receipt.Refused", "empty receipt");
    if (signature.empty())
        return refused("Receipt.Refused", "unsigned receipt");
    // The signature first, in constant time: nothing of an unsigned text is read.
    const std::string expected =
        _options.testStoreKey.empty() ? std::string() : hmacSha256Hex(_options.testStoreKey, receipt);
    if (expected.empty() || signature.size() != kSignatureHexDigits || !isHex(signature) ||
        !sameSecret(expected, signature))
        return refused("Receipt.Refused", "the receipt's signature does not match");
    const std::optional<Receipt> read = readReceipt(receipt);
    if (!read)
        return refused("Receipt.Refused", "the receipt is not a store receipt");
    auto config = configuration();
    if (!config)
        return storeFailed();
    if (!config.value() || !sellsInApp(*config.value(), read->productId))
        return refused("Receipt.Refused", "the product is not sold");
    auto taken = _store.takeOrder(read->orderId, call.auid);
    if (!taken)
        return storeFailed();
    if (!taken.value()) {
        // The game asks again about a purchase whose answer it never got: the account that used
        // the receipt hears that apart from a receipt of someone else's.
        auto owner = _store.orderOwner(read->orderId);
        if (!owner)
            return storeFailed();
        if (owner.value() == call.auid)
            return refused("Receipt.Used", "receipt already used by this account");
        return refused("Receipt.Refused", "receipt already used");
    }
    return {Value::object({{"valid", true}})};
}

Service::Outcome Service::confirmTestPayment(Call& call)
{
    std::string productId;
    if (!readText(call.arg(0), productId, kMaxShortText, false))
        return refused("Arguments.Invalid", "wrong arguments");
    auto config = configuration();
    if (!config)
        return storeFailed();
    const Value settings = config.value().value_or(Value::object());
    if (!settings["testPayments"].isBool() || !settings["testPayments"].asBool())
        return refused("Payment.Disabled", "test payments are off");
    const Value* entry = nullptr;
    const Value& packs = settings["FBCredits"];
    if (packs.isArray())
        for (const Value& pack : packs.items())
            if (pack.isObject() && pack["id"].isString() && pack["id"].asString() == productId)
                entry = &pack;
    if (!entry)
        return refused("Payment.Unknown", "unknown product");
    const Value& credits = (*entry)["credits"];
    const Value& type = (*entry)["type"];
    if (!credits.isNumber() || std::trunc(credits.asDouble()) != credits.asDouble() ||
        credits.asDouble() < 0 || credits.asDouble() > kMostCredits || !type.isNumber() ||
        (type.asDouble() != 1 && type.asDouble() != 2))
        return refused("Payment.Unknown", "the product gives no credits");
    const auto amount = static_cast<std::int64_t>(credits.asDouble());
    const PendingCredits bought =
        type.asDouble() == 1 ? PendingCredits{amount, 0} : PendingCredits{0, amount};
    if (!_store.addCredits(call.auid, bought))
        return storeFailed();
    return {Value::object({{"credits_1", bought.soft}, {"credits_2", bought.hard}})};
}

Service::Outcome Service::getAppleRates(Call& call)
{
    std::string currency;
    const Rate* rate = readText(call.arg(0), currency, 8) ? rateOf(currency) : nullptr;
    if (!rate)
        return refused("Currency.Unknown", "unknown currency");
    return {Value::object({{"apple_rate", rate->appleRate}})};
}

Service::Outcome Service::getExchangeRate(Call& call)
{
    std::string currency;
    const Rate* rate = readText(call.arg(0), currency, 8) ? rateOf(currency) : nullptr;
    if (!rate)
        return refused("Currency.Unknown", "unknown currency");
    return {rate->perEuro};
}

platform::Result<const SocialPerson*> Service::socialPerson(const Value& token, std::int64_t now)
{
    if (!token.isString() || token.asString().size() > kMaxShortText)
        return static_cast<const SocialPerson*>(nullptr);
    return _socialTokens.personOf(token.asString(), now);
}

platform::Result<std::string> Service::socialIdOf(std::int64_t auid)
{
    auto identity = _store.accountIdentity(auid);
    if (!identity)
        return identity.as<std::string>();
    if (!identity.value() || identity.value()->first != kSocialKind)
        return std::string();
    return identity.value()->second;
}

void Service::logCall(const std::string& method, std::int64_t auid, const std::string& outcome, double ms)
{
    _log(logLine(_clock(), loggable(method) + " " + (auid ? std::to_string(auid) : "-") + " " + outcome, ms));
}

} // namespace cloudsvc
