#pragma once

#include "platform/core/Amf3Externals.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Writes AMF3 values. The string and trait tables carry over from one write() to the next until
// resetTables(). Values have no identity, so every object, array, date, XML and byte array is
// written inline: the writer never emits object references.
//
// Lengths and counts of 2^28 or more cannot be encoded; writing one throws std::length_error.
class Amf3Writer {
public:
    explicit Amf3Writer(const Amf3Externals& externals = Amf3Externals::standard());

    void write(const Value& value);
    void resetTables();

    const Bytes& bytes() const { return _out; }
    // Hands over what was written; the tables stay.
    Bytes take();

    // The pieces an externalizable class's body is made of.
    void writeByte(std::uint8_t b);
    void writeU29(std::uint32_t v);
    void writeDouble(double d);
    void writeBytes(const std::uint8_t* data, std::size_t size);
    void writeString(std::string_view s); // UTF-8-vr, through the string table

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

    void writeLength(std::size_t n); // (n << 1) | 1
    void writeInteger(std::int64_t i);
    void writeObject(const Value& object);
    void writeAssociativeArray(const Value& object);
    void writeArray(const Value& array);
    void writeVector(const Value& vector);
    void writeDictionary(const Value& dict);
    // Writes a traits reference when the same traits were written before; true if it did.
    bool traitsSeen();

    const Amf3Externals& _externals;
    Bytes _out;
    Table _strings;
    Table _traits;
    std::string _traitKey;
};

// One value in a fresh context.
Bytes writeAmf3(const Value& value, const Amf3Externals& externals = Amf3Externals::standard());

} // namespace platform
