/*
 * Keeps a small set of typed values in memory and mirrors them in one JSON file. Opening reads the
 * file through load and decode into _values; lookups are then answered from memory alone. A change
 * updates _values first and then has flush encode and rewrite the whole file, so the cost of a
 * change grows with the size of the store. encode and decode must stay a matching pair, or values
 * saved by one run are refused by the next.
 */
#include "platform/storage/KeyValueStore.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Logger.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <system_error>

namespace platform::storage {

namespace {

// A larger file fails to load, and open then treats it like a damaged one.
constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr int kFormatVersion = 1;

// Undefined falls to the default along with arrays, objects and the rest: encode would turn them
// into null and lose them without a word.
bool storable(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null:
    case Value::Type::Bool:
    case Value::Type::Int:
    case Value::Type::Double:
    case Value::Type::String: return true;
    default: return false;
    }
}

// Numbers keep their type across runs: an integer stays an integer, a real stays a real
// (NaN and the infinities, which JSON cannot hold, are written as tagged text).
nlohmann::json encode(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Int: return v.asInt();
    case Value::Type::Double: {
        double d = v.asDouble();
        if (std::isfinite(d))
            return d;
        // The one-member object cannot be mistaken for a stored value, because storable lets no
        // object in. decode looks for exactly this shape.
        return nlohmann::json::object({{"real", numberToText(d)}});
    }
    case Value::Type::String: return v.asString();
    default: return nullptr;
    }
}

Result<Value> decode(const nlohmann::ordered_json& j)
{
    if (j.is_null())
        return Value();
    if (j.is_boolean())
        return Value(j.get<bool>());
    if (j.is_number_integer())
        return Value(j.get<std::int64_t>());
    if (j.is_number_unsigned())
        return Value(j.get<std::uint64_t>());
    if (j.is_number_float())
        return Value(j.get<double>());
    if (j.is_string())
        return Value(j.get<std::string>());
    if (j.is_object() && j.size() == 1 && j.contains("real") && j["real"].is_string())
        return Value(Value(j["real"].get<std::string>()).toNumber());
    // Arrays and other objects are never written by encode, so they mark the file as foreign or
    // damaged. The text is cut to 80 bytes to keep the log line short.
    return Result<Value>::failure("unexpected value " + j.dump().substr(0, 80));
}

} // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::open(const std::string& name,
                                                           const std::filesystem::path& folder)
{
    using R = Result<std::unique_ptr<KeyValueStore>>;
    // The name becomes part of a file name, so it is checked before any path is built from it.
    if (!Files::isSafeName(name))
        return R::failure("key-value store: unusable name \"" + name + "\"");
    auto dir = folder.empty() ? Folders::storageDir() : folder;
    if (auto made = Files::createDirectories(dir); !made)
        return R::failure("key-value store: " + made.error());
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(name, dir / (name + ".kv.json")));
    if (auto loaded = store->load(); !loaded) {
        // Keep the damaged file for a human to look at; start again with an empty store.
        auto aside = store->_path;
        aside += ".damaged-" + std::to_string(static_cast<long long>(clock().wallMs() / 1000));
        std::error_code ec;
        std::filesystem::rename(store->_path, aside, ec);
        logWarning("key-value store \"" + name + "\" unreadable (" + loaded.error() + "); moved to " +
                   aside.string() + " and started empty");
        // Opening must fail here: with the damaged file still in place, the first flush would
        // overwrite it.
        if (ec)
            return R::failure("key-value store: cannot move damaged file aside: " + ec.message());
        store->_values = Value::object();
    }
    return R(std::move(store));
}

// A missing file is a success with no values; the file itself appears at the first flush.
Status KeyValueStore::load()
{
    if (!Files::exists(_path))
        return {};
    auto text = Files::readText(_path, kMaxFileBytes);
    if (!text)
        return Status::failure(text.error());
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    auto j = nlohmann::ordered_json::parse(text.value(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("values") || !j["values"].is_object())
        return Status::failure("not a key-value file");
    // Filled on the side and moved in at the end, so one bad key fails the load without leaving
    // half the keys in _values.
    Value values = Value::object();
    for (auto it = j["values"].begin(); it != j["values"].end(); ++it) {
        auto v = decode(it.value());
        if (!v)
            return Status::failure("key \"" + it.key() + "\": " + v.error());
        values.set(it.key(), std::move(v).value());
    }
    _values = std::move(values);
    return {};
}

Status KeyValueStore::flush() const
{
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, v] : _values.fields())
        values[key] = encode(v);
    nlohmann::ordered_json file = {{"format", kFormatVersion}, {"values", values}};
    // The replace handler swaps invalid UTF-8 in a text for the replacement character; the default
    // handler would throw from dump.
    auto written =
        Files::writeFileAtomic(_path, file.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!written)
        logWarning("key-value store \"" + _name + "\" not saved: " + written.error());
    return written;
}

bool KeyValueStore::has(const std::string& key) const { return _values.has(key); }

Value KeyValueStore::get(const std::string& key) const { return _values.get(key); }

std::vector<std::string> KeyValueStore::keys() const { return _values.keys(); }

// The type check comes before the change, so a throw leaves both memory and file as they were.
Status KeyValueStore::set(const std::string& key, const Value& value)
{
    if (!storable(value))
        throw std::invalid_argument("key-value store: only text, numbers, booleans and null can be stored");
    _values.set(key, value);
    return flush();
}

Status KeyValueStore::remove(const std::string& key)
{
    // A key that is not there is a success and costs no write.
    if (!_values.remove(key))
        return {};
    return flush();
}

Status KeyValueStore::clear()
{
    _values = Value::object();
    return flush();
}

} // namespace platform::storage
