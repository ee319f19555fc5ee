#pragma once

#include "models/vos/IVOBase.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bramble {

// The default record: an empty plain form, a fill that does nothing and an empty clone.
// Records override getObject, setObject and clone; getJSON always renders getObject.
class VOBase : public IVOBase {
public:
    std::string getJSON() const override;
    platform::Value getObject() const override;
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override;

protected:
    // Readers of one key of a plain object, following the fill rules shared by all records:
    // nothing when the key is missing or null; otherwise the runtime's conversion of the value.
    // Integers cut the fraction and read a text that is no number as 0.
    static std::optional<std::int32_t> readInt(const platform::Value& plain, std::string_view key);
    static std::optional<std::uint32_t> readUInt(const platform::Value& plain, std::string_view key);
    // A value that gives no finite number (a corrupt text) is left out with a warning, so a bad
    // row cannot put NaN into a time stamp or a size.
    static std::optional<double> readNumber(const platform::Value& plain, std::string_view key);
    static std::optional<std::string> readText(const platform::Value& plain, std::string_view key);
    // True exactly when the integer conversion is 1: rows hold 1 and 0, plain forms true and false.
    static std::optional<bool> readBool(const platform::Value& plain, std::string_view key);

    // The same, straight into a field; each leaves the field alone when there is nothing to read.
    static void fill(const platform::Value& plain, std::string_view key, std::int32_t& field);
    static void fill(const platform::Value& plain, std::string_view key, std::uint32_t& field);
    static void fill(const platform::Value& plain, std::string_view key, double& field);
    static void fill(const platform::Value& plain, std::string_view key, std::string& field);
    static void fill(const platform::Value& plain, std::string_view key, bool& field);

    // Time stamps travel in plain forms as decimal texts of the seconds.
    static platform::Value timeText(double seconds);
};

} // namespace bramble
