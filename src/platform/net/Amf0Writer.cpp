/*
 * Encodes a Value tree by appending to one growing buffer, from which the caller copies or takes
 * the finished bytes. write() first asks needsAmf3() about the value at hand: if so, the whole
 * subtree goes to the AMF3 writer, otherwise a marker and an AMF0 payload are appended. Arrays and
 * objects recurse through write(), so a switch can happen at any depth while the surrounding
 * containers stay in AMF0.
 */
#include "platform/net/Amf0Writer.hpp"

#include "platform/core/AmfBytes.hpp"

#include <stdexcept>

namespace platform::net {

namespace {

constexpr std::size_t kShortMax = 0xFFFF;

void putMarker(Bytes& out, Amf0Marker m)
{
    out.push_back(static_cast<std::uint8_t>(m));
}

void putShortString(Bytes& out, const std::string& s)
{
    // The cast would cut a longer size silently, so callers check against kShortMax first:
    // needsAmf3() for class and member names, write() for string values.
    AmfPut::u16(out, static_cast<std::uint16_t>(s.size()));
    AmfPut::raw(out, s.data(), s.size());
}

void putCount(Bytes& out, std::size_t n)
{
    if (n > 0xFFFFFFFFu)
        throw std::length_error("AMF0: count too large");
    AmfPut::u32(out, static_cast<std::uint32_t>(n));
}

} // namespace

Amf0Writer::Amf0Writer(const Amf3Externals& externals) : _externals(externals) {}

Bytes Amf0Writer::take()
{
    Bytes out = std::move(_out);
    // A moved-from container has no promised content, so clearing it makes the next write start
    // from an empty buffer.
    _out.clear();
    return out;
}

void Amf0Writer::writeAmf3(const Value& value)
{
    // Made on the first switch and kept, so later switched values go through the same AMF3 writer.
    if (!_amf3)
        _amf3.emplace(_externals);
    putMarker(_out, Amf0Marker::SwitchToAmf3);
    _amf3->write(value);
    Bytes part = _amf3->take();
    _out.insert(_out.end(), part.begin(), part.end());
}

void Amf0Writer::writeArguments(const Value::Array& arguments)
{
    // Two arguments give the array marker, the count 2, then twice a switch marker followed by an
    // AMF3 value.
    putMarker(_out, Amf0Marker::StrictArray);
    putCount(_out, arguments.size());
    for (const auto& argument : arguments)
        writeAmf3(argument);
}

// Judges this value alone. Items and members are not searched, because write() asks again for each
// one as it recurses.
bool Amf0Writer::needsAmf3(const Value& value) const
{
    switch (value.type()) {
    case Value::Type::Bytes:
    case Value::Type::Dictionary:
        return true;
    case Value::Type::Xml:
        return !value.xmlDocument();
    case Value::Type::Array:
        return value.arrayKind() != Value::ArrayKind::Plain;
    case Value::Type::Object:
        if (value.className().size() > kShortMax || _externals.writer(value.className()))
            return true;
        for (const auto& field : value.fields())
            if (field.first.size() > kShortMax)
                return true;
        return false;
    default:
        return false;
    }
}

void Amf0Writer::writeMembers(const Value& object)
{
    for (const auto& [key, member] : object.fields()) {
        // An empty name is the end marker's; such a member cannot be written.
        if (key.empty())
            continue;
        putShortString(_out, key);
        write(member);
    }
    // The end of an object is a zero-length name followed by the end marker, three bytes in all.
    AmfPut::u16(_out, 0);
    putMarker(_out, Amf0Marker::ObjectEnd);
}

void Amf0Writer::write(const Value& value)
{
    if (needsAmf3(value)) {
        writeAmf3(value);
        return;
    }
    switch (value.type()) {
    case Value::Type::Undefined:
        putMarker(_out, Amf0Marker::Undefined);
        return;
    case Value::Type::Null:
        putMarker(_out, Amf0Marker::Null);
        return;
    case Value::Type::Bool:
        putMarker(_out, Amf0Marker::Boolean);
        _out.push_back(value.asBool() ? 1 : 0);
        return;
    case Value::Type::Int:
    // AMF0 has one number type, so an integer leaves as a double and its integer type is not kept.
    case Value::Type::Double:
        putMarker(_out, Amf0Marker::Number);
        AmfPut::f64(_out, value.asDouble());
        return;
    case Value::Type::String: {
        const std::string& s = value.asString();
        // 65535 bytes still fit the 16-bit length; 65536 need the long form with its 32-bit count.
        if (s.size() <= kShortMax) {
            putMarker(_out, Amf0Marker::String);
            putShortString(_out, s);
        } else {
            putMarker(_out, Amf0Marker::LongString);
            putCount(_out, s.size());
            AmfPut::raw(_out, s.data(), s.size());
        }
        return;
    }
    case Value::Type::Xml:
        putMarker(_out, Amf0Marker::XmlDocument);
        putCount(_out, value.asString().size());
        AmfPut::raw(_out, value.asString().data(), value.asString().size());
        return;
    case Value::Type::Date:
        putMarker(_out, Amf0Marker::Date);
        AmfPut::f64(_out, value.dateMs());
        // The format's reserved time-zone field, which is written as zero.
        AmfPut::u16(_out, 0);
        return;
    case Value::Type::Array:
        putMarker(_out, Amf0Marker::StrictArray);
        putCount(_out, value.size());
        for (const auto& item : value.items())
            write(item);
        return;
    case Value::Type::Object:
        if (value.objectKind() == Value::ObjectKind::AssociativeArray) {
            putMarker(_out, Amf0Marker::EcmaArray);
            putCount(_out, value.size());
        } else if (value.className().empty()) {
            putMarker(_out, Amf0Marker::Object);
        } else {
            putMarker(_out, Amf0Marker::TypedObject);
            putShortString(_out, value.className());
        }
        writeMembers(value);
        return;
    case Value::Type::Bytes:
    case Value::Type::Dictionary:
        writeAmf3(value);
        return;
    }
}

} // namespace platform::net
