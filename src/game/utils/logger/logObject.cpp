#include "utils/logger/logObject.hpp"

#include "utils/logger/log.hpp"

namespace bramble {

namespace {

bool isLeaf(const platform::Value& v)
{
    // XML is written as its text: walking it would find the node itself under index 0 forever.
    return v.isString() || v.isNumber() || v.isBool() || v.isXml();
}

void walk(const platform::Value& value, std::string scope)
{
    if (value.isNullish())
        return;
    if (!scope.empty())
        scope += " :: ";
    if (isLeaf(value)) {
        log(scope + value.toText());
        return;
    }
    auto property = [&scope](const std::string& name, const platform::Value& v) {
        if (v.isNullish())
            return;
        if (isLeaf(v))
            log(scope + "[ " + name + " ] = " + v.toText());
        else
            walk(v, scope + "[ " + name + " ]");
    };
    switch (value.type()) {
    case platform::Value::Type::Array: {
        const auto& items = value.items();
        for (std::size_t n = 0; n < items.size(); ++n)
            property(std::to_string(n), items[n]);
        break;
    }
    case platform::Value::Type::Object:
        for (const auto& [name, v] : value.fields())
            property(name, v);
        break;
    case platform::Value::Type::Dictionary:
        for (const auto& [key, v] : value.entries())
            property(key.toText(), v);
        break;
    default: // bytes and dates have no enumerable properties
        break;
    }
}

} // namespace

void logObject(const platform::Value& value, const std::string& scope)
{
    // Nothing to build when nobody reads it.
    if (!installedLogConsole())
        return;
    walk(value, scope);
}

} // namespace bramble
