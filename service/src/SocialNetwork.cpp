#include "SocialNetwork.hpp"

#include "Crypto.hpp"
#include "LogText.hpp"

#include "platform/core/Json.hpp"
#include "platform/display/PngEncoder.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace cloudsvc {

using platform::Value;

namespace {

constexpr std::size_t kMaxPermissions = 32;
constexpr std::size_t kMaxPermissionBytes = 64;
constexpr std::size_t kMaxTokenBytes = 256;
constexpr std::size_t kMaxParameterBytes = 1024;
constexpr std::size_t kMaxRecipients = 50;
constexpr std::size_t kTokenBytes = 32; // 64 hexadecimal digits

// The error codes of the social network's answers.
constexpr int kCodeParameter = 100;
constexpr int kCodeToken = 190;
constexpr int kCodeUnknown = 803;
constexpr int kCodeUnavailable = 2;

std::string errorBody(const std::string& message, int code)
{
    return platform::toJson(Value::object(
        {{"error", Value::object({{"message", message}, {"type", "OAuthException"}, {"code", code}})}}));
}

// Permissions that let a game post for the person: only granted when asked for on their own.
bool isPublish(const std::string& permission)
{
    return permission.starts_with("publish_") || permission.starts_with("manage_");
}

bool isPermissionName(const std::string& s)
{
    return !s.empty() && s.size() <= kMaxPermissionBytes &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// A list of permission names, without repeats; absent is empty.
bool readPermissions(const Value& v, std::vector<std::string>& out)
{
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isArray() || v.size() > kMaxPermissions)
        return false;
    for (const Value& p : v.items()) {
        if (!p.isString() || !isPermissionName(p.asString()))
            return false;
        if (std::find(out.begin(), out.end(), p.asString()) == out.end())
            out.push_back(p.asString());
    }
    return true;
}

// An optional text parameter: absent or null is "", anything else must be a bounded text.
bool readParameter(const Value& v, std::string& out)
{
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString() || v.asString().size() > kMaxParameterBytes)
        return false;
    out = v.asString();
    return true;
}

// "to": ids separated by commas, or a list of ids.
bool readRecipients(const Value& v, std::vector<std::string>& out)
{
    std::vector<std::string> ids;
    if (v.isString()) {
        if (v.asString().size() > kMaxParameterBytes)
            return false;
        std::string_view rest = v.asString();
        while (!rest.empty()) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            std::string_view id = rest.substr(0, comma);
            while (!id.empty() && id.front() == ' ')
                id.remove_prefix(1);
            while (!id.empty() && id.back() == ' ')
                id.remove_suffix(1);
            if (!id.empty())
                ids.emplace_back(id);
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    } else if (v.isArray()) {
        for (const Value& id : v.items()) {
            if (!id.isString() || id.asString().size() > kMaxParameterBytes)
                return false;
            ids.push_back(id.asString());
        }
    } else if (!v.isUndefined() && !v.isNull()) {
        return false;
    }
    for (std::string& id : ids)
        if (std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(std::move(id));
    return out.size() <= kMaxRecipients;
}

Value textList(const std::vector<std::string>& texts)
{
    Value list = Value::array();
    for (const std::string& t : texts)
        list.push(t);
    return list;
}

} // namespace

struct SocialNetwork::Handled {
    SocialAnswer answer;
    std::string person = "-";
    std::string outcome = "ok";

    static Handled ok(Value body, std::string person = "-")
    {
        return {{200, platform::toJson(body)}, std::move(person), "ok"};
    }
    static Handled refused(int status, const std::string& message, int code, std::string person = "-")
    {
        return {{status, errorBody(message, code)}, std::move(person), "refused: " + message};
    }
    static Handled badRequest(const std::string& message) { return refused(400, message, kCodeParameter); }
    static Handled storeFailed()
    {
        return {{503, errorBody("the service's data cannot be reached", kCodeUnavailable)}, "-", "error: store"};
    }
    static Handled badToken()
    {
        return {{401, errorBody("Invalid OAuth access token.", kCodeToken)}, "-", "refused: invalid token"};
    }
};

SocialNetwork::SocialNetwork(Store& store, const SocialPeople& people, Clock clock, LogSink log)
    : _store(store), _people(people), _tokens(store, people),
      _clock(clock ? std::move(clock) : Clock(systemSeconds)), _log(log ? std::move(log) : LogSink(toStandardError))
{
}

SocialAnswer SocialNetwork::post(const std::string& name, std::string_view body)
{
    const auto started = std::chrono::steady_clock::now();
    using Handler = Handled (SocialNetwork::*)(const Value&);
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"people", &SocialNetwork::people},   {"login", &SocialNetwork::login},
        {"permissions", &SocialNetwork::permissions}, {"logout", &SocialNetwork::logout},
        {"graph", &SocialNetwork::graph},     {"dialog", &SocialNetwork::dialog},
        {"records", &SocialNetwork::records},
    };
    Handled handled;
    const auto found = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                    [&](const auto& h) { return name == h.first; });
    if (found == std::end(kHandlers)) {
        handled = Handled::refused(404, "unknown path", kCodeUnknown);
    } else if (body.size() > kMaxBodyBytes) {
        handled = Handled::refused(413, "the body is larger than 64 KB", kCodeParameter);
    } else if (auto parsed = platform::parseJson(body); !parsed) {
        handled = Handled::badRequest("the body is not JSON");
    } else if (!parsed.value().isObject()) {
        handled = Handled::badRequest("the body is not a JSON object");
    } else {
        handled = (this->*found->second)(parsed.value());
    }
    log(found == std::end(kHandlers) ? std::string("-") : name, handled,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    return handled.answer;
}

SocialAnswer SocialNetwork::avatar(const std::string& id)
{
    const auto started = std::chrono::steady_clock::now();
    Handled handled;
    if (const SocialPerson* person = _people.find(id)) {
        const platform::Bytes png = avatarPng(person->id, kAvatarSide);
        handled = {{200, std::string(png.begin(), png.end()), "image/png"}, person->id, "ok"};
    } else {
        handled = Handled::refused(404, "no such person", kCodeUnknown);
    }
    log("avatar", handled,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    return handled.answer;
}

SocialNetwork::Handled SocialNetwork::people(const Value&)
{
    Value data = Value::array();
    for (const SocialPerson& p : _people.people())
        data.push(Value::object({{"id", p.id},
                                 {"first_name", p.firstName},
                                 {"last_name", p.lastName},
                                 {"picture", "/social/avatar/" + p.id + ".png"}}));
    return Handled::ok(Value::object({{"data", std::move(data)}}));
}

SocialNetwork::Handled SocialNetwork::login(const Value& body)
{
    std::vector<std::string> asked;
    if (!body["person"].isString() || !readPermissions(body["permissions"], asked))
        return Handled::badRequest("\"person\" is not a text or \"permissions\" not a list of names");
    const SocialPerson* person = _people.find(body["person"].asString());
    if (!person)
        return Handled::refused(404, "no such person", kCodeUnknown);
    // Read permissions asked are granted; publishing is asked for apart.
    std::vector<std::string> granted = {"public_profile"};
    for (const std::string& p : asked)
        if (!isPublish(p) && std::find(granted.begin(), granted.end(), p) == granted.end())
            granted.push_back(p);
    const std::string token = randomHex(kTokenBytes);
    if (token.empty())
        return Handled::refused(503, "no random bytes for a token", kCodeUnavailable);
    const std::int64_t expires = _clock() + kTokenSeconds;
    if (!_store.addSocialToken(SocialTokenRow{SocialTokens::keyOf(token), person->id, expires}, granted))
        return Handled::storeFailed();
    return Handled::ok(
        Value::object({{"accessToken", token}, {"expires", expires}, {"granted", textList(granted)}}), person->id);
}

SocialNetwork::Handled SocialNetwork::checkToken(const Value& body, const SocialPerson*& person)
{
    person = nullptr;
    const Value& token = body["accessToken"];
    if (!token.isString() || token.asString().size() > kMaxTokenBytes)
        return Handled::badToken();
    auto found = _tokens.personOf(token.asString(), _clock());
    if (!found)
        return Handled::storeFailed();
    if (!found.value())
        return Handled::badToken();
    person = found.value();
    return Handled::ok(Value(), person->id);
}

SocialNetwork::Handled SocialNetwork::permissions(const Value& body)
{
    const SocialPerson* person = nullptr;
    if (Handled refused = checkToken(body, person); !person)
        return refused;
    std::vector<std::string> asked;
    if (!readPermissions(body["permissions"], asked))
        return Handled::badRequest("\"permissions\" is not a list of names");
    const std::string& token = body["accessToken"].asString();
    if (!_store.grantSocial(SocialTokens::keyOf(token), asked))
        return Handled::storeFailed();
    auto grant = _tokens.grantOf(token);
    if (!grant)
        return Handled::storeFailed();
    return Handled::ok(Value::object({{"granted", textList(grant.value())}}), person->id);
}

SocialNetwork::Handled SocialNetwork::logout(const Value& body)
{
    const Value& token = body["accessToken"];
    if (!token.isString() || token.asString().size() > kMaxTokenBytes)
        return Handled::badRequest("\"accessToken\" is not a text");
    // A configured test token stays good; an unknown token has nothing to revoke.
    if (!_tokens.isTestToken(token.asString()) && !_store.revokeSocialToken(SocialTokens::keyOf(token.asString())))
        return Handled::storeFailed();
    return Handled::ok(Value::object({{"ok", true}}));
}

SocialNetwork::Handled SocialNetwork::graph(const Value& body)
{
    const SocialPerson* person = nullptr;
    if (Handled refused = checkToken(body, person); !person)
        return refused;
    const Value& pathValue = body["path"];
    const Value& methodValue = body["method"];
    const Value& parameters = body["parameters"];
    if (!pathValue.isString() || !(methodValue.isUndefined() || methodValue.isNull() || methodValue.isString()) ||
        !(parameters.isUndefined() || parameters.isNull() || parameters.isObject()))
        return Handled::badRequest("\"path\", \"method\" or \"parameters\" is not of its type");
    const std::string& path = pathValue.asString();
    const std::string method = methodValue.isString() ? methodValue.asString() : "GET";
    if (method != "GET" && method != "POST")
        return Handled::badRequest("the method is neither GET nor POST");
    const bool get = method == "GET";

    if (path == "me" && get)
        return Handled::ok(Value::object({{"id", person->id},
                                          {"first_name", person->firstName},
                                          {"last_name", person->lastName},
                                          {"name", person->name()},
                                          {"email", person->email},
                                          {"locale", person->locale}}),
                           person->id);
    if (path == "me/permissions" && get) {
        auto grant = _tokens.grantOf(body["accessToken"].asString());
        if (!grant)
            return Handled::storeFailed();
        Value data = Value::array();
        for (const std::string& p : grant.value())
            data.push(Value::object({{"permission", p}, {"status", "granted"}}));
        return Handled::ok(Value::object({{"data", std::move(data)}}), person->id);
    }
    if (path == "me/friends" && get) {
        Value data = Value::array();
        for (const std::string& id : person->friends)
            if (const SocialPerson* other = _people.find(id))
                data.push(Value::object({{"id", other->id}, {"name", other->name()}}));
        return Handled::ok(Value::object({{"data", std::move(data)}}), person->id);
    }
    if (path == "me/og.likes" && !get) {
        std::string object;
        if (!readParameter(parameters["object"], object))
            return Handled::badRequest("\"object\" is not a text of at most 1024 bytes");
        auto id = _store.addSocialRecord(
            "likes", platform::toJson(Value::object({{"person", person->id}, {"object", object}})));
        if (!id)
            return Handled::storeFailed();
        return Handled::ok(Value::object({{"id", std::to_string(id.value())}}), person->id);
    }
    return Handled::badRequest("unknown path or method");
}

SocialNetwork::Handled SocialNetwork::dialog(const Value& body)
{
    const SocialPerson* person = nullptr;
    if (Handled refused = checkToken(body, person); !person)
        return refused;
    if (!body["method"].isString() || body["method"].asString() != "apprequests")
        return Handled::badRequest("the dialog is not \"apprequests\"");
    const Value& parameters = body["parameters"];
    if (!(parameters.isUndefined() || parameters.isNull() || parameters.isObject()))
        return Handled::badRequest("\"parameters\" is not an object");
    std::vector<std::string> to;
    if (!readRecipients(parameters["to"], to))
        return Handled::badRequest("\"to\" is not a list of at most 50 ids");
    Value record = Value::object({{"from", person->id}, {"to", textList(to)}});
    for (const char* key : {"action_type", "object_type", "object_id", "title", "message"}) {
        std::string text;
        if (!readParameter(parameters[key], text))
            return Handled::badRequest(std::string("\"") + key + "\" is not a text of at most 1024 bytes");
        record.set(key, text);
    }
    // Nothing is recorded unless every recipient may get it.
    for (const std::string& id : to)
        if (!_people.areFriends(person->id, id))
            return Handled::refused(400, "a recipient is not a friend of the sender", kCodeParameter, person->id);
    auto id = _store.addSocialRecord("requests", platform::toJson(record));
    if (!id)
        return Handled::storeFailed();
    return Handled::ok(Value::object({{"request", std::to_string(id.value())}, {"to", textList(to)}}), person->id);
}

SocialNetwork::Handled SocialNetwork::records(const Value& body)
{
    const Value& kind = body["kind"];
    if (!kind.isString() ||
        (kind.asString() != "requests" && kind.asString() != "stories" && kind.asString() != "likes"))
        return Handled::badRequest("\"kind\" is not \"requests\", \"stories\" or \"likes\"");
    auto rows = _store.socialRecords(kind.asString());
    if (!rows)
        return Handled::storeFailed();
    Value data = Value::array();
    for (const SocialRecordRow& row : rows.value()) {
        auto parsed = platform::parseJson(row.json);
        Value record = parsed && parsed.value().isObject() ? std::move(parsed).value() : Value::object();
        record.set("id", std::to_string(row.id));
        data.push(std::move(record));
    }
    return Handled::ok(Value::object({{"data", std::move(data)}}));
}

void SocialNetwork::log(const std::string& what, const Handled& handled, double ms)
{
    _log(logLine(_clock(), "social " + what + " " + handled.person + " " + handled.outcome, ms));
}

platform::Bytes avatarPng(const std::string& id, int side)
{
    // The id's digest picks the colours and a 5 x 5 pattern, mirrored left to right.
    std::string digest = sha256Hex("avatar:" + id);
    if (digest.size() < 64)
        digest.assign(64, '7'); // no digest to be had: a plain picture rather than none
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(std::stoi(digest.substr(i * 2, 2), nullptr, 16));
    };
    // A bright colour of a hue the id picks.
    const double hue = byte(0) * 6.0 / 256.0;
    const double fall = hue - std::floor(hue);
    const double high = 220, low = 90;
    const double rising = low + (high - low) * fall, falling = high - (high - low) * fall;
    const double rgb[6][3] = {{high, rising, low},  {falling, high, low}, {low, high, rising},
                              {low, falling, high}, {rising, low, high},  {high, low, falling}};
    const double* pick = rgb[static_cast<int>(hue) % 6];
    const std::uint8_t disc[3] = {static_cast<std::uint8_t>(pick[0]), static_cast<std::uint8_t>(pick[1]),
                                  static_cast<std::uint8_t>(pick[2])};
    const std::uint8_t mark[3] = {static_cast<std::uint8_t>(disc[0] / 3), static_cast<std::uint8_t>(disc[1] / 3),
                                  static_cast<std::uint8_t>(disc[2] / 3)};
    bool cells[5][5] = {};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            cells[row][col] = cells[row][4 - col] = (byte(3 + row * 3 + col) & 1) != 0;

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
    const double centre = (side - 1) / 2.0;
    const double radius = side / 2.0;
    const int grid = side / 2; // the pattern's square, inside the disc
    const int origin = (side - grid) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x - centre, y - centre);
            if (d > radius)
                continue;
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            const bool inGrid = x >= origin && y >= origin && x < origin + grid && y < origin + grid;
            const bool marked = inGrid && cells[(y - origin) * 5 / grid][(x - origin) * 5 / grid];
            const std::uint8_t* colour = marked ? mark : disc;
            px[0] = colour[0];
            px[1] = colour[1];
            px[2] = colour[2];
            // A soft edge a pixel wide.
            px[3] = static_cast<std::uint8_t>(std::clamp((radius - d) * 255.0, 0.0, 255.0));
        }
    return platform::display::PngEncoder::encode(side, side, rgba, 9);
}

} // namespace cloudsvc
