/*
 * Decodes AMF3 bytes into Value trees by recursive descent. The public read functions enter
 * through value(), which reads a marker and sends the kinds that can be referred to on to kept(),
 * and from there to one method per kind. Strings, objects and traits met on the way go into tables
 * by order of appearance, which later references index; while _replaying is set nothing is added,
 * so the numbering holds. Counts are compared with the bytes left and the shared budget before
 * room is reserved. The first failure stays in _error and ends all later reads.
 */
#include "platform/core/Amf3Reader.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <tuple>
#include <unordered_set>

namespace platform {

namespace {

// Marks a value read during a replay, which has no place of its own in _objects.
constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();
// Room reserved ahead for an object's members; more grow as they come.
constexpr std::size_t kMaxReserved = 1024;

std::string num(std::size_t n)
{
    return std::to_string(n);
}

std::size_t distinctCount(const std::vector<std::string_view>& names)
{
    // Trait lists are short; a long one from a hostile writer must not cost its square.
    constexpr std::size_t kLinearLimit = 16;
    if (names.size() <= kLinearLimit) {
        std::size_t count = 0;
        // A name counts when it is not found among those before it: for a, b, a the sum is 1 + 1 +
        // 0 = 2.
        for (std::size_t i = 0; i < names.size(); ++i)
            count += std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) ==
                     names.begin() + static_cast<std::ptrdiff_t>(i);
        return count;
    }
    return std::unordered_set<std::string_view>(names.begin(), names.end()).size();
}

} // namespace

// The budget belongs to this reader, and _budget points at it, so the rest of the code need not
// know which constructor ran.
Amf3Reader::Amf3Reader(const std::uint8_t* data, std::size_t size, const Amf3Externals& externals,
                       AmfLimits limits)
    : _in{data, size, 0}, _ownBudget(limits), _budget(&_ownBudget), _externals(externals)
{
}

// Draws on the caller's budget, so several readers can share one allowance. Only its address is
// kept: it must outlive the reader.
Amf3Reader::Amf3Reader(const std::uint8_t* data, std::size_t size, AmfBudget& budget,
                       const Amf3Externals& externals)
    : _in{data, size, 0}, _budget(&budget), _externals(externals)
{
}

Result<Value> Amf3Reader::read()
{
    // A failure leaves the position somewhere inside a value, from where nothing sensible can be
    // read, so later calls repeat the first error. The tables last from call to call until
    // resetTables().
    if (!_error.empty())
        return Result<Value>::failure(_error);
    Value v;
    if (!value(v))
        return Result<Value>::failure(_error);
    return v;
}

Result<Value> Amf3Reader::readAgain()
{
    // A counter, not a flag, so that replays may nest. While it is above zero, strings, objects
    // and traits are read without entering the tables, where they stand already from the first
    // time.
    ++_replaying;
    auto v = read();
    --_replaying;
    return v;
}

void Amf3Reader::resetTables()
{
    _strings.clear();
    _objects.clear();
    _traits.clear();
}

void Amf3Reader::setPosition(std::size_t position)
{
    // A position past the end becomes the end, so remaining() stays meaningful and the next read
    // fails as truncated. An earlier error is not cleared.
    _in.pos = std::min(position, _in.size);
}

Result<std::uint8_t> Amf3Reader::readByte()
{
    std::uint8_t b = 0;
    if (_error.empty() && !_in.u8(b))
        truncated();
    return _error.empty() ? Result<std::uint8_t>(b) : Result<std::uint8_t>::failure(_error);
}

Result<std::uint32_t> Amf3Reader::readU29()
{
    std::uint32_t v = 0;
    if (_error.empty())
        u29(v);
    return _error.empty() ? Result<std::uint32_t>(v) : Result<std::uint32_t>::failure(_error);
}

Result<double> Amf3Reader::readDouble()
{
    double d = 0;
    if (_error.empty() && !_in.f64(d))
        truncated();
    return _error.empty() ? Result<double>(d) : Result<double>::failure(_error);
}

Result<Bytes> Amf3Reader::readBytes(std::size_t count)
{
    const std::uint8_t* p = nullptr;
    // The count is charged to the text budget before anything is copied. The tests stop at the
    // first that fails, so nothing is taken after an earlier error.
    if (_error.empty() && takeText(count) && !_in.take(count, p))
        truncated();
    return _error.empty() ? Result<Bytes>(Bytes(p, p + count)) : Result<Bytes>::failure(_error);
}

Result<std::string> Amf3Reader::readString()
{
    std::string_view s;
    if (_error.empty())
        string(s);
    // string() gives a view into the input or the table; the caller gets a copy that does not
    // depend on either.
    return _error.empty() ? Result<std::string>(std::string(s)) : Result<std::string>::failure(_error);
}

bool Amf3Reader::fail(std::string message)
{
    // The innermost failure comes first and is the most exact, so later ones do not replace it.
    // Returning false lets callers leave with "return fail(...)".
    if (_error.empty())
        _error = "AMF3 at byte " + num(_in.pos) + ": " + message;
    return false;
}

bool Amf3Reader::tooManyNodes()
{
    return fail("more than " + num(_budget->limits().maxNodes) + " values (references expand into copies)");
}

bool Amf3Reader::tooMuchText()
{
    return fail("more than " + num(_budget->limits().maxTextBytes) +
                " bytes of text and data (references expand into copies)");
}

// Reads the whole number from its first byte. Three bytes give 7 bits each, with the top bit
// saying that more follow, and a fourth gives all 8: 21 + 8 = 29 bits. 81 00 becomes 1 << 7 | 0 =
// 128.
bool Amf3Reader::u29Long(std::uint32_t& v)
{
    v = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = 0;
        if (!_in.u8(b))
            return truncated();
        if (b < 0x80) {
            v = v << 7 | b;
            return true;
        }
        v = v << 7 | (b & 0x7F);
    }
    std::uint8_t b = 0;
    if (!_in.u8(b))
        return truncated();
    // No test of the top bit here: in the fourth byte it is data, so the number ends whatever it
    // holds.
    v = v << 8 | b;
    return true;
}

bool Amf3Reader::inlineString(std::size_t length, std::string_view& out)
{
    const std::uint8_t* p = nullptr;
    if (!_in.take(length, p))
        return fail("string of " + num(length) + " bytes with " + num(_in.remaining()) + " left");
    // A view, not a copy: the table and the names in traits point into the input, which must stay
    // in place as long as the reader is used.
    out = std::string_view(reinterpret_cast<const char*>(p), length);
    // AMF3 gives the empty string no table index. Adding it would shift the later ones and make
    // references pick the wrong string.
    if (length > 0 && !_replaying)
        _strings.push_back(out);
    return true;
}

bool Amf3Reader::badStringReference(std::uint32_t index)
{
    return fail("string reference " + num(index) + " out of range (" + num(_strings.size()) + " strings)");
}

bool Amf3Reader::unknownMarker(std::uint8_t byte)
{
    // Steps back so that the position in the message is that of the marker itself.
    --_in.pos;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return fail(std::string("unknown marker ") + hex);
}

bool Amf3Reader::value(Value& out)
{
    // Each value is charged when it starts, copies made through references included.
    if (!takeNodes(1))
        return false;
    // Taken before the marker, because a reference later reads the value again from here through
    // value(), marker and all.
    std::size_t at = _in.pos;
    std::uint8_t byte = 0;
    if (!_in.u8(byte))
        return truncated();
    auto marker = static_cast<Amf3Marker>(byte);
    switch (marker) {
    case Amf3Marker::Undefined:
        out = Value::undefined();
        return true;
    case Amf3Marker::Null:
        out = Value();
        return true;
    case Amf3Marker::False:
        out = Value(false);
        return true;
    case Amf3Marker::True:
        out = Value(true);
        return true;
    case Amf3Marker::Integer: {
        std::uint32_t v = 0;
        if (!u29(v))
            return false;
        // 29-bit two's complement.
        auto i = static_cast<std::int32_t>(v);
        // Bit 28 is the sign: 0x1FFFFFFF - 0x20000000 gives -1, and 0x0FFFFFFF stays 268435455.
        out = Value((v & 0x10000000) ? i - 0x20000000 : i);
        return true;
    }
    case Amf3Marker::Double:
        return _in.number(out) || truncated();
    case Amf3Marker::String: {
        std::string_view s;
        if (!string(s))
            return false;
        out = Value(s);
        return true;
    }
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Date:
    case Amf3Marker::Array:
    case Amf3Marker::Object:
    case Amf3Marker::Xml:
    case Amf3Marker::ByteArray:
    case Amf3Marker::VectorInt:
    case Amf3Marker::VectorUInt:
    case Amf3Marker::VectorDouble:
    case Amf3Marker::VectorObject:
    case Amf3Marker::Dictionary:
        return kept(at, marker, out);
    }
    // The switch has no default, so a byte that is no known marker falls through to here.
    return unknownMarker(byte);
}

bool Amf3Reader::kept(std::size_t markerAt, Amf3Marker marker, Value& out)
{
    std::uint32_t header = 0;
    if (!u29(header))
        return false;
    // The low bit tells a reference from a value that follows inline. Header 4 refers to object 2;
    // header 7 starts a value with 3 in the other bits, which for an array is its number of dense
    // items.
    if ((header & 1) == 0)
        return reference(header >> 1, out);
    const std::uint32_t bits = header >> 1;
    // The index is taken when the value starts, so members may refer to it (and fail below).
    std::size_t index = kNoIndex;
    if (!_replaying) {
        index = _objects.size();
        // Entered before the contents are read, since the writer numbers an outer value ahead of
        // those inside it.
        _objects.push_back({markerAt, false});
    }
    bool ok = false;
    switch (marker) {
    case Amf3Marker::Date:
        ok = date(out);
        break;
    case Amf3Marker::Array:
        ok = array(bits, out);
        break;
    case Amf3Marker::Object:
        ok = object(bits, out);
        break;
    case Amf3Marker::VectorInt:
    case Amf3Marker::VectorUInt:
    case Amf3Marker::VectorDouble:
    case Amf3Marker::VectorObject:
        ok = vector(bits, marker, out);
        break;
    case Amf3Marker::Dictionary:
        ok = dictionary(bits, out);
        break;
    default: // the text kinds
        ok = text(bits, marker, out);
        break;
    }
    // Looked up again by index, because nested values may have grown _objects meanwhile. Only a
    // value read to its end may be referred to.
    if (ok && index != kNoIndex)
        _objects[index].done = true;
    return ok;
}

// Only turns the verdict into an error. The caller keeps the Level as a local, so that it lives
// while the children are read.
bool Amf3Reader::nested(const AmfBudget::Level& level)
{
    return level.ok() || fail(_budget->tooDeep());
}

bool Amf3Reader::fits(std::uint32_t count, std::size_t itemBytes, const char* what, const char* items)
{
    // Divides instead of multiplying, so a huge count cannot overflow: with 20 bytes left and 8
    // per item, 2 pass and 3 fail. itemBytes must not be zero.
    if (count <= _in.remaining() / itemBytes)
        return true;
    return fail(std::string(what) + " of " + num(count) + " " + items + " with " + num(_in.remaining()) +
                " bytes left");
}

// Reads name and value pairs until an empty name, which ends the list and is not kept. Fields
// already in the vector stay, so object() can put its sealed members there first.
bool Amf3Reader::members(std::vector<Value::Field>& fields)
{
    for (;;) {
        std::string_view key;
        if (!string(key))
            return false;
        if (key.empty())
            return true;
        fields.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
        // Read straight into its place; nested values fill vectors of their own, so back() stays
        // valid meanwhile.
        if (!value(fields.back().second))
            return false;
    }
}

bool Amf3Reader::reference(std::uint32_t index, Value& out)
{
    if (index >= _objects.size())
        return fail("object reference " + num(index) + " out of range (" + num(_objects.size()) +
                    " objects)");
    const ObjectEntry entry = _objects[index];
    // Plain values have no identity to point back at, so a cycle cannot be rebuilt.
    if (!entry.done)
        return fail("object reference " + num(index) +
                    " points into an object still being read (cyclic data)");
    // A reference counts as a level, so a chain of values each referring to the one before cannot
    // recurse without limit. Width is held by the node budget: if each array holds the former one
    // twice, 20 steps make over a million values, and value() charges for every copy.
    AmfBudget::Level level(*_budget);
    if (!nested(level))
        return false;
    // Read the referenced value again from its bytes: a copy without keeping one of every value.
    return _in.readAgainAt(entry.offset, _replaying, [&] { return value(out); });
}

bool Amf3Reader::text(std::uint32_t length, Amf3Marker marker, Value& out)
{
    const std::uint8_t* p = nullptr;
    if (!_in.take(length, p))
        return fail("value of " + num(length) + " bytes with " + num(_in.remaining()) + " left");
    // Charged on each replay too, so ten references to one byte array cost ten times its length.
    // This comes before the copy is made.
    if (!takeText(length))
        return false;
    if (marker == Amf3Marker::ByteArray)
        out = Value(Bytes(p, p + length));
    else
        out = Value::xml(std::string(reinterpret_cast<const char*>(p), length),
                         marker == Amf3Marker::XmlDocument);
    return true;
}

// The remaining header bits carry nothing for a date; the time is the double that follows.
bool Amf3Reader::date(Value& out)
{
    double ms = 0;
    if (!_in.f64(ms))
        return truncated();
    out = Value::date(ms);
    return true;
}

bool Amf3Reader::array(std::uint32_t dense, Value& out)
{
    // Every item takes at least one byte.
    if (!fits(dense, 1, "array", "items") || !nodesFit(dense))
        return false;
    AmfBudget::Level level(*_budget);
    if (!nested(level))
        return false;

    std::vector<Value::Field> named; // stays empty unless the array has named members
    // The named members stand before the dense items in the input, so they must be read first,
    // even when there are none and only the empty name is found.
    if (!members(named))
        return false;
    if (named.empty()) {
        Value::Array items;
        items.reserve(dense);
        for (std::uint32_t i = 0; i < dense; ++i) {
            items.emplace_back();
            if (!value(items.back()))
                return false;
        }
        out = Value(std::move(items));
    } else {
        named.reserve(named.size() + dense);
        // Beside named members, the dense items become fields under their index: one member "a"
        // and two items give "a", "0", "1".
        for (std::uint32_t i = 0; i < dense; ++i) {
            named.emplace_back(std::to_string(i), Value());
            if (!value(named.back().second))
                return false;
        }
        out = Value::fromFields(std::move(named));
        out.setObjectKind(Value::ObjectKind::AssociativeArray);
    }
    return true;
}

bool Amf3Reader::vector(std::uint32_t count, Amf3Marker marker, Value& out)
{
    std::uint8_t fixed = 0;
    if (!_in.u8(fixed))
        return truncated();
    // The least bytes an item can take. Numbers have a fixed size; an object item has at least its
    // marker.
    std::size_t itemSize = marker == Amf3Marker::VectorDouble   ? 8
                           : marker == Amf3Marker::VectorObject ? 1
                                                                : 4;
    if (!fits(count, itemSize, "vector", "items"))
        return false;

    Value::Array items;
    std::string typeName;
    Value::ArrayKind kind = Value::ArrayKind::VectorObject;
    if (marker == Amf3Marker::VectorObject) {
        AmfBudget::Level level(*_budget);
        // nodesFit() only looks ahead here, as value() charges for each item. The type name is
        // read after the checks because it follows the fixed flag in the input.
        if (!nodesFit(count) || !nested(level))
            return false;
        std::string_view name;
        if (!string(name))
            return false;
        typeName = name;
        items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            items.emplace_back();
            if (!value(items.back()))
                return false;
        }
    } else {
        // Number items have no markers and do not pass through value(), so they are charged
        // together.
        if (!takeNodes(count))
            return false;
        items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // fits() has shown that count items of this size are left, so f64() and u32() cannot
            // run short and their results need no test.
            if (marker == Amf3Marker::VectorDouble) {
                double d = 0;
                _in.f64(d);
                items.emplace_back(d);
            } else {
                std::uint32_t u = 0;
                _in.u32(u);
                // The same four bytes mean different numbers: FF FF FF FF is -1 in an int vector
                // and 4294967295 in an unsigned one.
                if (marker == Amf3Marker::VectorInt)
                    items.emplace_back(static_cast<std::int32_t>(u));
                else
                    items.emplace_back(u);
            }
        }
        kind = marker == Amf3Marker::VectorInt    ? Value::ArrayKind::VectorInt
               : marker == Amf3Marker::VectorUInt ? Value::ArrayKind::VectorUInt
                                                  : Value::ArrayKind::VectorDouble;
    }
    out = Value(std::move(items));
    // Set after the assignment above, which replaces the whole of out.
    out.setVector(kind, fixed != 0, std::move(typeName));
    return true;
}

bool Amf3Reader::dictionary(std::uint32_t count, Value& out)
{
    std::uint8_t weak = 0;
    if (!_in.u8(weak))
        return truncated();
    // A key and a value take at least a byte each.
    if (!fits(count, 2, "dictionary", "entries") || !nodesFit(count))
        return false;
    AmfBudget::Level level(*_budget);
    if (!nested(level))
        return false;
    // Filled apart from out and moved there at the end, so a failure on the way hands over no
    // half-read dictionary.
    Value dict = Value::dictionary(weak != 0);
    auto& entries = dict.entries();
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Value key;
        Value item;
        if (!value(key) || !value(item))
            return false;
        entries.emplace_back(std::move(key), std::move(item));
    }
    out = std::move(dict);
    return true;
}

// The low bit of bits says whether traits follow inline, the next two mean externalizable and
// dynamic, and the rest is the number of sealed members. Header 0x2B arrives as 0x15, binary
// 10101: inline, not externalizable, dynamic, 2 sealed. With the low bit clear, the rest is an
// index into _traits.
bool Amf3Reader::object(std::uint32_t bits, Value& out)
{
    AmfBudget::Level level(*_budget);
    if (!nested(level))
        return false;

    Traits local;
    Traits* traits = nullptr;
    if ((bits & 1) == 0) {
        std::uint32_t traitIndex = bits >> 1;
        if (traitIndex >= _traits.size())
            return fail("traits reference " + num(traitIndex) + " out of range (" + num(_traits.size()) +
                        " traits)");
        traits = &_traits[traitIndex];
    } else {
        local.externalizable = (bits & 2) != 0;
        local.dynamic = (bits & 4) != 0;
        if (!string(local.className))
            return false;
        if (!local.externalizable) {
            std::uint32_t sealed = bits >> 3;
            // Each name takes at least one byte, so a larger number cannot be true and must not
            // reach reserve().
            if (sealed > _in.remaining())
                return fail(num(sealed) + " sealed members with " + num(_in.remaining()) + " bytes left");
            local.sealed.reserve(sealed);
            for (std::uint32_t i = 0; i < sealed; ++i) {
                std::string_view name;
                if (!string(name))
                    return false;
                local.sealed.push_back(name);
            }
        }
        // In a replay these traits are in the table already; a second entry would shift the
        // indexes of all that come later.
        if (_replaying) {
            traits = &local;
        } else {
            // Stored before the members are read, because an object inside them may already refer
            // to these traits.
            _traits.push_back(std::move(local));
            traits = &_traits.back();
        }
    }

    if (traits->externalizable) {
        const auto* read = _externals.reader(traits->className);
        // Without a function the length of the body is unknown, so there is no way to go on to the
        // next value.
        if (!read)
            return fail("externalizable class \"" + std::string(traits->className) + "\" is not registered");
        auto result = (*read)(*this, std::string(traits->className));
        // Checked before the result: the function may have met a read error and still returned an
        // object, and the input position could not be relied on then.
        if (!_error.empty())
            return false;
        // A failure the function raised itself is not in _error yet; fail() adds the position and
        // makes it last.
        if (!result)
            return fail(result.error());
        out = std::move(result).value();
        return true;
    }

    // Needed again for traits taken by reference: their list was checked where it was declared,
    // while this object may have only a few bytes left.
    if (traits->sealed.size() > _in.remaining())
        return fail(num(traits->sealed.size()) + " sealed members with " + num(_in.remaining()) +
                    " bytes left");
    // The object gets its own copy of the class name, and of each sealed name below. One long name
    // shared by many small objects would otherwise multiply text without being charged.
    if (!takeText(traits->className.size()))
        return false;
    // Counted once and kept with the traits, so later objects that refer to them skip the work.
    if (traits->distinctSealed == kUncounted)
        traits->distinctSealed = distinctCount(traits->sealed);
    // Objects of one class mostly have as many members as the last one: room for that many, within
    // what the bytes left can hold, so that a member is read once into its place.
    const std::size_t dynamicHint = traits->dynamic ? traits->memberHint : 0;
    std::vector<Value::Field> fields;
    // With 2 sealed members, a hint of 10 and 5 bytes left, room for 5 is reserved.
    fields.reserve(std::min({traits->sealed.size() + dynamicHint, _in.remaining(), kMaxReserved}));
    for (std::string_view name : traits->sealed) {
        fields.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple());
        if (!value(fields.back().second) || !takeText(name.size()))
            return false;
    }
    if (traits->dynamic) {
        if (!members(fields))
            return false;
        // Only the dynamic members count, since the sealed ones are added from the traits each
        // time.
        traits->memberHint = fields.size() - traits->sealed.size();
        // A wrong guess is not kept: a hostile run of small objects after a big one holds no room.
        if (fields.capacity() > 2 * fields.size() + 8)
            fields.shrink_to_fit();
    }
    out = Value::fromFields(std::move(fields), std::string(traits->className));
    // The number of different names, not the length of the list: sealed names a, b, a give 2.
    out.setSealedCount(traits->distinctSealed);
    out.setDynamic(traits->dynamic);
    return true;
}

// Each call starts with empty tables and reads one value. Bytes after it are neither read nor
// reported.
Result<Value> readAmf3(const std::uint8_t* data, std::size_t size, const Amf3Externals& externals,
                       AmfLimits limits)
{
    Amf3Reader reader(data, size, externals, limits);
    return reader.read();
}

Result<Value> readAmf3(const Bytes& bytes, const Amf3Externals& externals, AmfLimits limits)
{
    return readAmf3(bytes.data(), bytes.size(), externals, limits);
}

} // namespace platform
