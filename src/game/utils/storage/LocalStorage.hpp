#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <string>

namespace platform::storage {
class KeyValueStore;
}

namespace bramble {

// The game's one key-value store for settings and counters kept outside the saved game
// (sound switches, the last map tab, rating and advertising counters). Every change reaches
// the disk before the call returns. Everything is ignored until initialize.
class LocalStorage : public SingleInstance<LocalStorage> {
public:
    explicit LocalStorage(Token token);
    ~LocalStorage();

    // Opens (or creates) the store of that name in the storage folder.
    void initialize(const std::string& name);

    // Whether the stored value is truthy: "", 0, NaN, false, null and a missing key are absent;
    // the text "0" is present.
    bool keyExist(const std::string& key) const;
    // Texts, numbers, booleans and null; null (and undefined) is what removeData leaves.
    void addData(const std::string& key, const platform::Value& value);
    void removeData(const std::string& key);
    // Null before initialize, undefined for a key never written.
    platform::Value getData(const std::string& key) const;
    void purge();

    const std::string& name() const { return _name; }

    // Tests: drops the instance, so the next getInstance starts uninitialised (a "restart").
    static void resetForTest() { dropInstance(); }

private:
    void write(const std::string& key, const platform::Value& value);

    std::unique_ptr<platform::storage::KeyValueStore> _store;
    std::string _name;
};

} // namespace bramble
