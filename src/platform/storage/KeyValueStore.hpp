#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::storage {

// A named, persistent store of typed values (text, number, boolean, null) in the storage
// folder. Every change is written through to disk before the call returns.
class KeyValueStore {
public:
    // Opens the store of that name in the folder (the storage folder when empty), creating it
    // when missing. A damaged file is moved aside (never deleted) and the store starts empty.
    static Result<std::unique_ptr<KeyValueStore>> open(const std::string& name,
                                                       const std::filesystem::path& folder = {});

    const std::string& name() const { return _name; }
    const std::filesystem::path& path() const { return _path; }

    bool has(const std::string& key) const;
    // Undefined for a key never written.
    Value get(const std::string& key) const;
    std::vector<std::string> keys() const;

    // Only text, numbers, booleans and null can be stored: anything else is a programming
    // error (std::invalid_argument). A failed flush keeps the value in memory and says why.
    Status set(const std::string& key, const Value& value);
    Status remove(const std::string& key);
    Status clear();

private:
    KeyValueStore(std::string name, std::filesystem::path path) : _name(std::move(name)), _path(std::move(path)) {}
    Status load();
    Status flush() const;

    std::string _name;
    std::filesystem::path _path;
    Value _values = Value::object();
};

} // namespace platform::storage
