#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <string_view>

namespace platform::loading {

// The settings of one loader item: named values, the item's name among them ("name"). One
// kind serves every loader; each reads the keys it knows and ignores the rest.
class LoaderVars {
public:
    LoaderVars() = default;
    // The fields of an object; anything else gives empty settings.
    explicit LoaderVars(const Value& vars);

    std::string name() const { return get("name").toText(); }
    bool hasName() const { return has("name"); }
    void setName(std::string name) { set("name", Value(std::move(name))); }

    bool has(std::string_view key) const { return _vars.has(key); }
    // Undefined when absent.
    const Value& get(std::string_view key) const { return _vars.get(key); }
    void set(std::string key, Value value) { _vars.set(std::move(key), std::move(value)); }

    const Value& toValue() const { return _vars; }

private:
    Value _vars = Value::object();
};

} // namespace platform::loading
