/*
 * Turns a Value tree into AMF3 bytes, appended to one buffer that take() hands over. write() puts
 * out a marker chosen by the value's type and adds the body itself or through a helper; containers
 * call write() again for their items, so nesting depth becomes recursion depth. Repeated strings
 * and object shapes are replaced by indexes into two tables, numbered by first appearance. A
 * reader rebuilds those tables from the inline forms it meets, so entries must be added in the
 * order in which the inline forms are written. A class with a registered external writer produces
 * its own body through the same writer, and so shares buffer and tables.
 */
#include "platform/core/Amf3Writer.hpp"

#include "platform/core/AmfBytes.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Range of a signed 29-bit integer, -268435456 to 268435455; writeInteger() turns to a double
// outside it.
constexpr std::int64_t kIntMin = -(std::int64_t{1} << 28);
constexpr std::int64_t kIntMax = (std::int64_t{1} << 28) - 1;
// A length shares its 29 bits with the low inline flag, which leaves 28: (2^28 - 1) << 1 | 1 is
// exactly 2^29 - 1.
constexpr std::size_t kMaxLength = (std::size_t{1} << 28) - 1;

void putMarker(Bytes& out, Amf3Marker m)
{
    out.push_back(static_cast<std::uint8_t>(m));
}

// "0", "1", ... as array indexes are written, without leading zeros.
bool indexKey(const std::string& key, std::size_t& index)
{
    // Nine digits at most keep v below 10^9, so the sum cannot overflow. "07" is refused because
    // the index 7 would not give that key back.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0'))
        return false;
    std::size_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    index = v;
    return true;
}

// The length prefix keeps the parts apart: without it the names "ab", "c" and "a", "bc" would give
// the same key. Its byte order does not matter, as the key stays in memory.
void appendKeyPart(std::string& key, std::string_view part)
{
    auto n = static_cast<std::uint32_t>(part.size());
    key.append(reinterpret_cast<const char*>(&n), sizeof n);
    key.append(part);
}

} // namespace

// The externals are held by reference and must outlive the writer.
Amf3Writer::Amf3Writer(const Amf3Externals& externals) : _externals(externals) {}

// Bytes already in _out stay. The reader has to reset at the same point, or later indexes would
// name other entries.
void Amf3Writer::resetTables()
{
    _strings.clear();
    _traits.clear();
}

Bytes Amf3Writer::take()
{
    Bytes out = std::move(_out);
    // A moved-from buffer is only promised to be valid, not empty; clearing it lets the writer go
    // on from a known state.
    _out.clear();
    return out;
}

void Amf3Writer::writeByte(std::uint8_t b)
{
    _out.push_back(b);
}

// Big-endian groups of seven bits, with the high bit set while more bytes follow: 300 becomes 0x82
// 0x2C. A fourth byte needs no such flag and carries eight bits, hence the shifts 22, 15 and 8,
// and 29 bits in all.
void Amf3Writer::writeU29(std::uint32_t v)
{
    if (v < 0x80) {
        _out.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        _out.push_back(static_cast<std::uint8_t>(v >> 7 | 0x80));
        _out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        _out.push_back(static_cast<std::uint8_t>(v >> 14 | 0x80));
        _out.push_back(static_cast<std::uint8_t>((v >> 7 & 0x7F) | 0x80));
        _out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x20000000) {
        _out.push_back(static_cast<std::uint8_t>(v >> 22 | 0x80));
        _out.push_back(static_cast<std::uint8_t>((v >> 15 & 0x7F) | 0x80));
        _out.push_back(static_cast<std::uint8_t>((v >> 8 & 0x7F) | 0x80));
        _out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    } else {
        throw std::length_error("AMF3: " + std::to_string(v) + " does not fit in 29 bits");
    }
}

void Amf3Writer::writeDouble(double d)
{
    AmfPut::f64(_out, d);
}

void Amf3Writer::writeBytes(const std::uint8_t* data, std::size_t size)
{
    AmfPut::raw(_out, data, size);
}

void Amf3Writer::writeLength(std::size_t n)
{
    if (n > kMaxLength)
        throw std::length_error("AMF3: length " + std::to_string(n) + " too large");
    writeU29(static_cast<std::uint32_t>(n << 1 | 1));
}

// With an empty table, "ab" goes out as 0x05 'a' 'b' (length 2, inline flag set) and a second "ab"
// as 0x00 (index 0, flag clear).
void Amf3Writer::writeString(std::string_view s)
{
    // The empty string is never put in the table.
    if (s.empty()) {
        _out.push_back(0x01);
        return;
    }
    if (auto it = _strings.find(s); it != _strings.end()) {
        writeU29(it->second << 1);
        return;
    }
    writeLength(s.size());
    AmfPut::raw(_out, s.data(), s.size());
    // The limit keeps index << 1 within 29 bits. Once the table is full, new strings are simply
    // written inline each time.
    if (_strings.size() <= kMaxLength)
        _strings.emplace(std::string(s), static_cast<std::uint32_t>(_strings.size()));
}

void Amf3Writer::writeInteger(std::int64_t i)
{
    if (i < kIntMin || i > kIntMax) {
        putMarker(_out, Amf3Marker::Double);
        writeDouble(static_cast<double>(i));
        return;
    }
    putMarker(_out, Amf3Marker::Integer);
    // The mask keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, written
    // as four 0xFF bytes.
    writeU29(static_cast<std::uint32_t>(i) & 0x1FFFFFFF);
}

void Amf3Writer::write(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Undefined:
        putMarker(_out, Amf3Marker::Undefined);
        return;
    case Value::Type::Null:
        putMarker(_out, Amf3Marker::Null);
        return;
    case Value::Type::Bool:
        putMarker(_out, v.asBool() ? Amf3Marker::True : Amf3Marker::False);
        return;
    case Value::Type::Int:
        writeInteger(v.asInt());
        return;
    case Value::Type::Double:
        putMarker(_out, Amf3Marker::Double);
        writeDouble(v.asDouble());
        return;
    case Value::Type::String:
        putMarker(_out, Amf3Marker::String);
        writeString(v.asString());
        return;
    case Value::Type::Xml:
        putMarker(_out, v.xmlDocument() ? Amf3Marker::XmlDocument : Amf3Marker::Xml);
        // XML text bypasses writeString(), so it neither uses nor extends the string table.
        writeLength(v.asString().size());
        AmfPut::raw(_out, v.asString().data(), v.asString().size());
        return;
    case Value::Type::Date:
        putMarker(_out, Amf3Marker::Date);
        // An inline header with no length in it, since a date's body is always one double.
        _out.push_back(0x01);
        writeDouble(v.dateMs());
        return;
    case Value::Type::Bytes:
        putMarker(_out, Amf3Marker::ByteArray);
        writeLength(v.asBytes().size());
        writeBytes(v.asBytes().data(), v.asBytes().size());
        return;
    case Value::Type::Array:
        if (v.arrayKind() == Value::ArrayKind::Plain)
            writeArray(v);
        else
            writeVector(v);
        return;
    case Value::Type::Object:
        if (v.objectKind() == Value::ObjectKind::AssociativeArray)
            writeAssociativeArray(v);
        else
            writeObject(v);
        return;
    case Value::Type::Dictionary:
        writeDictionary(v);
        return;
    }
}

void Amf3Writer::writeArray(const Value& array)
{
    putMarker(_out, Amf3Marker::Array);
    writeLength(array.size());
    // The empty name, closing a named part that has no members; the dense items follow it.
    _out.push_back(0x01);
    for (const auto& item : array.items())
        write(item);
}

void Amf3Writer::writeAssociativeArray(const Value& object)
{
    // Keys "0", "1", ... present without a gap from 0 form the dense part; the rest is named.
    const auto& fields = object.fields();
    // A run without gaps cannot be longer than the number of fields, so larger indexes need no
    // slot. With the keys "0", "1", "3" and "x", slots 0, 1 and 3 are filled, denseCount stops at
    // 2, and "3" and "x" are written by name.
    std::vector<const Value*> dense(fields.size(), nullptr);
    for (const auto& [key, item] : fields) {
        std::size_t i = 0;
        if (indexKey(key, i) && i < dense.size())
            dense[i] = &item;
    }
    std::size_t denseCount = 0;
    while (denseCount < dense.size() && dense[denseCount])
        ++denseCount;

    putMarker(_out, Amf3Marker::Array);
    writeLength(denseCount);
    for (const auto& [key, item] : fields) {
        std::size_t i = 0;
        // An empty name would end the named part early; such a member cannot be written.
        if (key.empty() || (indexKey(key, i) && i < denseCount))
            continue;
        writeString(key);
        write(item);
    }
    _out.push_back(0x01);
    for (std::size_t i = 0; i < denseCount; ++i)
        write(*dense[i]);
}

void Amf3Writer::writeVector(const Value& vector)
{
    const auto kind = vector.arrayKind();
    putMarker(_out, kind == Value::ArrayKind::VectorInt      ? Amf3Marker::VectorInt
                    : kind == Value::ArrayKind::VectorUInt   ? Amf3Marker::VectorUInt
                    : kind == Value::ArrayKind::VectorDouble ? Amf3Marker::VectorDouble
                                                             : Amf3Marker::VectorObject);
    writeLength(vector.size());
    _out.push_back(vector.fixedLength() ? 0x01 : 0x00);
    if (kind == Value::ArrayKind::VectorObject)
        writeString(vector.vectorTypeName());
    // Numeric items carry no marker of their own, as the vector's marker gives their type; each is
    // converted to that type. Items of an object vector are complete values.
    for (const auto& item : vector.items()) {
        switch (kind) {
        case Value::ArrayKind::VectorInt:
            AmfPut::u32(_out, static_cast<std::uint32_t>(item.toInt()));
            break;
        case Value::ArrayKind::VectorUInt:
            AmfPut::u32(_out, item.toUInt());
            break;
        case Value::ArrayKind::VectorDouble:
            writeDouble(item.toNumber());
            break;
        default:
            write(item);
            break;
        }
    }
}

void Amf3Writer::writeDictionary(const Value& dict)
{
    putMarker(_out, Amf3Marker::Dictionary);
    writeLength(dict.size());
    _out.push_back(dict.weakKeys() ? 0x01 : 0x00);
    // Keys are complete values rather than names, so the count alone tells where the entries end.
    for (const auto& [key, item] : dict.entries()) {
        write(key);
        write(item);
    }
}

// Expects the caller to have built _traitKey. On a miss it has already registered the traits, so
// the caller must write them inline next, before any member: a nested object takes the following
// index and overwrites _traitKey.
bool Amf3Writer::traitsSeen()
{
    if (auto it = _traits.find(_traitKey); it != _traits.end()) {
        writeU29(it->second << 2 | 0x01);
        return true;
    }
    // Two flag bits sit below the index here, so the limit is half that of the string table.
    if (_traits.size() <= kMaxLength >> 1)
        _traits.emplace(_traitKey, static_cast<std::uint32_t>(_traits.size()));
    return false;
}

void Amf3Writer::writeObject(const Value& object)
{
    putMarker(_out, Amf3Marker::Object);
    const std::string& className = object.className();

    if (!className.empty()) {
        if (const auto* writeBody = _externals.writer(className)) {
            // The first letter separates the three kinds of traits, so an externalizable class
            // never shares an entry with a sealed or dynamic one of the same name.
            _traitKey.assign(1, 'E');
            appendKeyPart(_traitKey, className);
            if (!traitsSeen()) {
                // Inline object, inline traits, externalizable: the three low bits set. No member
                // count or names follow the class name.
                _out.push_back(0x07);
                writeString(className);
            }
            (*writeBody)(*this, object);
            return;
        }
    }

    const auto& fields = object.fields();
    // The sealed count may exceed the fields present; the smaller number keeps the loops below in
    // range.
    const std::size_t sealed = std::min(object.sealedCount(), fields.size());
    // Members past the sealed ones are only kept if written as dynamic ones.
    const bool dynamic = object.dynamic() || fields.size() > sealed;

    // Same class name, same sealed names in the same order and same dynamic flag: same traits.
    _traitKey.assign(1, dynamic ? 'D' : 'S');
    appendKeyPart(_traitKey, className);
    for (std::size_t i = 0; i < sealed; ++i)
        appendKeyPart(_traitKey, fields[i].first);
    if (!traitsSeen()) {
        if (sealed > (kMaxLength >> 3))
            throw std::length_error("AMF3: too many sealed members");
        // Four flag bits lie under the count: two sealed members on a dynamic object give 2 << 4 |
        // 0x08 | 0x03 = 0x2B.
        writeU29(static_cast<std::uint32_t>(sealed << 4 | (dynamic ? 0x08 : 0) | 0x03));
        writeString(className);
        for (std::size_t i = 0; i < sealed; ++i)
            writeString(fields[i].first);
    }
    // Sealed values go without names, matched by position to the traits, which is why the order of
    // names is part of the key.
    for (std::size_t i = 0; i < sealed; ++i)
        write(fields[i].second);
    if (dynamic) {
        for (std::size_t i = sealed; i < fields.size(); ++i) {
            // An empty name would end the dynamic part early; such a member cannot be written.
            if (fields[i].first.empty())
                continue;
            writeString(fields[i].first);
            write(fields[i].second);
        }
        // Needed even when no dynamic member was written, because the dynamic flag makes the
        // reader look for names until an empty one.
        _out.push_back(0x01);
    }
}

Bytes writeAmf3(const Value& value, const Amf3Externals& externals)
{
    Amf3Writer writer(externals);
    writer.write(value);
    return writer.take();
}

} // namespace platform
