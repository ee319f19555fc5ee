#include "utils/storage/LocalStorage.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace bramble {

namespace {

bool storable(const platform::Value& v)
{
    switch (v.type()) {
    case platform::Value::Type::Undefined:
    case platform::Value::Type::Null:
    case platform::Value::Type::Bool:
    case platform::Value::Type::Int:
    case platform::Value::Type::Double:
    case platform::Value::Type::String:
        return true;
    default:
        return false;
    }
}

} // namespace

LocalStorage::LocalStorage(Token token)
    : SingleInstance(token, "LocalStorage is a Singleton. Use getInstance method.")
{
}

// Out of line: the store's class is only declared in the header.
LocalStorage::~LocalStorage() = default;

void LocalStorage::initialize(const std::string& name)
{
    auto opened = platform::storage::KeyValueStore::open(name);
    if (!opened) {
        // Without a store every call is ignored, as before initialize: the game runs on defaults.
        Log::e("LocalStorage: cannot open \"" + name + "\": " + opened.error(), this);
        _store.reset();
        _name.clear();
        return;
    }
    _store = std::move(opened).value();
    _name = name;
}

bool LocalStorage::keyExist(const std::string& key) const
{
    return _store && _store->get(key).toBool();
}

void LocalStorage::addData(const std::string& key, const platform::Value& value)
{
    if (!_store)
        return;
    // Values may come from the server's answers: a list or an object there is refused, not a crash.
    if (!storable(value)) {
        Log::e("LocalStorage: \"" + key + "\" not stored: only texts, numbers, booleans and null can be",
               this);
        return;
    }
    write(key, value.isUndefined() ? platform::Value(nullptr) : value);
}

void LocalStorage::removeData(const std::string& key)
{
    if (!_store)
        return;
    write(key, nullptr);
}

platform::Value LocalStorage::getData(const std::string& key) const
{
    if (!_store)
        return nullptr;
    return _store->get(key);
}

void LocalStorage::purge()
{
    if (!_store)
        return;
    if (auto cleared = _store->clear(); !cleared)
        Log::w("LocalStorage: purge of \"" + _name + "\" not saved: " + cleared.error(), this);
}

void LocalStorage::write(const std::string& key, const platform::Value& value)
{
    // The value stays in memory for this run; the next write that succeeds saves it too.
    if (auto written = _store->set(key, value); !written)
        Log::w("LocalStorage: \"" + key + "\" not saved: " + written.error(), this);
}

} // namespace bramble
