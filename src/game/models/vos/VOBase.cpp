/*
 * Supplies the shared conversion rules by which records read plain objects. Each fill overload
 * calls the reader for its field's type and writes only when a value comes back, so a partial
 * object updates just the keys it holds. getJSON goes through the virtual getObject, so a record
 * that overrides the latter gets matching JSON.
 */
#include "models/vos/VOBase.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"
#include "utils/test/hasObject.hpp"

#include <cmath>

namespace bramble {

std::string VOBase::getJSON() const
{
    return platform::toJson(getObject());
}

platform::Value VOBase::getObject() const
{
    return platform::Value::object();
}

void VOBase::setObject(const platform::Value&) {}

// A record that does not override this would be cloned as an empty VOBase, losing its type and
// fields.
std::shared_ptr<IVOBase> VOBase::clone() const
{
    return std::make_shared<VOBase>();
}

std::optional<std::int32_t> VOBase::readInt(const platform::Value& plain, std::string_view key)
{
    const platform::Value& v = plain.get(key);
    if (!hasObject(v))
        return std::nullopt;
    return v.toInt();
}

// Colours are read this way because values above 2147483647 do not fit the signed reader.
std::optional<std::uint32_t> VOBase::readUInt(const platform::Value& plain, std::string_view key)
{
    const platform::Value& v = plain.get(key);
    if (!hasObject(v))
        return std::nullopt;
    return v.toUInt();
}

std::optional<double> VOBase::readNumber(const platform::Value& plain, std::string_view key)
{
    const platform::Value& v = plain.get(key);
    if (!hasObject(v))
        return std::nullopt;
    double d = v.toNumber();
    // Rejects NaN and both infinities. The integer readers have no such check: there a corrupt
    // text becomes 0 and overwrites the field.
    if (!std::isfinite(d)) {
        Log::w("VOBase :: setObject -> \"" + std::string(key) + "\" is not a number, kept as it was");
        return std::nullopt;
    }
    return d;
}

std::optional<std::string> VOBase::readText(const platform::Value& plain, std::string_view key)
{
    const platform::Value& v = plain.get(key);
    if (!hasObject(v))
        return std::nullopt;
    return v.toText();
}

std::optional<bool> VOBase::readBool(const platform::Value& plain, std::string_view key)
{
    const platform::Value& v = plain.get(key);
    if (!hasObject(v))
        return std::nullopt;
    // Any other number counts as false, so 2 gives false, while 1.5 is cut to 1 and gives true.
    return v.toInt() == 1;
}

void VOBase::fill(const platform::Value& plain, std::string_view key, std::int32_t& field)
{
    if (auto v = readInt(plain, key))
        field = *v;
}

void VOBase::fill(const platform::Value& plain, std::string_view key, std::uint32_t& field)
{
    if (auto v = readUInt(plain, key))
        field = *v;
}

void VOBase::fill(const platform::Value& plain, std::string_view key, double& field)
{
    if (auto v = readNumber(plain, key))
        field = *v;
}

void VOBase::fill(const platform::Value& plain, std::string_view key, std::string& field)
{
    if (auto v = readText(plain, key))
        field = std::move(*v);
}

void VOBase::fill(const platform::Value& plain, std::string_view key, bool& field)
{
    if (auto v = readBool(plain, key))
        field = *v;
}

// readNumber turns this text back into seconds, so a stamp written here can be filled in again.
platform::Value VOBase::timeText(double seconds)
{
    return platform::numberToText(seconds);
}

} // namespace bramble
