/*
 * Turns AMF0 bytes into Value trees by recursive descent: read() calls value(), which takes a
 * marker and goes through members(), reference() or itself for what is nested. A helper that fails
 * records the reason in _error and returns false, which its callers pass up until read() makes a
 * failed Result of it. Objects and arrays are noted in _objects by the offset of their marker, and
 * a reference reads those bytes again, giving a copy. The AMF3 reader takes over at a switch
 * marker, on the same buffer and budget.
 */
#include "platform/net/Amf0Reader.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace platform::net {

namespace {

// Stands for an object met during a replay, which gets no entry in _objects; finish() ignores it.
constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

std::string num(std::size_t n)
{
    return std::to_string(n);
}

} // namespace

Amf0Reader::Amf0Reader(const std::uint8_t* data, std::size_t size, AmfBudget& budget,
                       const Amf3Externals& externals)
    : _in{data, size, 0}, _budget(budget), _externals(externals)
{
}

void Amf0Reader::setPosition(std::size_t position)
{
    // A position past the end becomes the end, so the next read reports truncated data.
    _in.pos = std::min(position, _in.size);
}

Result<Value> Amf0Reader::read()
{
    // An earlier failure sticks: the position may be in the middle of a value, so reading on would
    // misread the bytes.
    if (!_error.empty())
        return Result<Value>::failure(_error);
    _argumentsSwitched = false;
    Value v;
    if (!value(v, true))
        return Result<Value>::failure(_error);
    return v;
}

bool Amf0Reader::fail(std::string message)
{
    if (_error.empty())
        _error = "AMF0 at byte " + num(_in.pos) + ": " + message;
    return false;
}

bool Amf0Reader::takeText(std::size_t n)
{
    if (_budget.takeText(n))
        return true;
    return fail("more than " + num(_budget.limits().maxTextBytes) +
                " bytes of text (references expand into copies)");
}

bool Amf0Reader::shortString(std::string& out)
{
    std::uint16_t length = 0;
    const std::uint8_t* p = nullptr;
    if (!_in.u16(length) || !_in.take(length, p))
        return truncated();
    // Charged before assign(), so text over the limit is not copied.
    if (!takeText(length))
        return false;
    out.assign(reinterpret_cast<const char*>(p), length);
    return true;
}

// In an array that holds an object, the array takes index 0 and the object index 1. A later item
// may refer to 1, which is finished, but not to 0, which is still open.
std::size_t Amf0Reader::beginObject(std::size_t markerAt)
{
    // Like AMF3, the index is taken when the value starts.
    if (_replaying)
        return kNoIndex;
    _objects.push_back({markerAt, false});
    return _objects.size() - 1;
}

void Amf0Reader::finish(std::size_t index)
{
    if (index != kNoIndex)
        _objects[index].done = true;
}

bool Amf0Reader::members(Value& object)
{
    for (;;) {
        std::string key;
        if (!shortString(key))
            return false;
        // An empty name is accepted only in front of the end marker, where it closes the object.
        if (key.empty()) {
            std::uint8_t end = 0;
            if (!_in.u8(end))
                return truncated();
            if (end != static_cast<std::uint8_t>(Amf0Marker::ObjectEnd))
                return fail("member without a name");
            return true;
        }
        Value member;
        if (!value(member))
            return false;
        object.set(std::move(key), std::move(member));
    }
}

bool Amf0Reader::amf3(Value& out)
{
    // Made at the first switch and then kept, so later AMF3 values in this input go through the
    // same reader and its tables.
    if (!_amf3)
        _amf3.emplace(_in.data, _in.size, _budget, _externals);
    _amf3->setPosition(_in.pos);
    // A value read again through an AMF0 reference must leave the AMF3 tables as they are.
    auto v = _replaying ? _amf3->readAgain() : _amf3->read();
    if (!v) {
        _error = v.error();
        return false;
    }
    // Both readers count from the start of the same buffer, so positions pass between them
    // unchanged. Without this step the AMF3 bytes would be read again as AMF0 markers.
    _in.pos = _amf3->position();
    out = std::move(v).value();
    return true;
}

bool Amf0Reader::reference(std::uint16_t index, Value& out)
{
    if (index >= _objects.size())
        return fail("reference " + num(index) + " out of range (" + num(_objects.size()) + " objects)");
    const ObjectEntry entry = _objects[index];
    // Plain values have no identity to point back at, so a cycle cannot be rebuilt.
    if (!entry.done)
        return fail("reference " + num(index) + " points into an object still being read (cyclic data)");
    // The reference takes a level of its own, on top of the one its object takes when it is read
    // again.
    AmfBudget::Level level(_budget);
    if (!level.ok())
        return fail(_budget.tooDeep());
    // Parsing restarts at the marker, so the stored offset must be that of the marker and not of
    // the byte after it.
    return _in.readAgainAt(entry.offset, _replaying, [&] { return value(out); });
}

bool Amf0Reader::value(Value& out, bool top)
{
    // Replayed values are charged again. An object with two number members costs 3 nodes, and each
    // reference to it costs 4 more: itself and the 3 it expands to.
    if (!_budget.takeNodes(1))
        return fail("more than " + num(_budget.limits().maxNodes) +
                    " values (references expand into copies)");
    const std::size_t at = _in.pos;
    std::uint8_t byte = 0;
    if (!_in.u8(byte))
        return truncated();
    switch (static_cast<Amf0Marker>(byte)) {
    case Amf0Marker::Number:
        return _in.number(out) || truncated();
    case Amf0Marker::Boolean: {
        std::uint8_t b = 0;
        if (!_in.u8(b))
            return truncated();
        out = Value(b != 0);
        return true;
    }
    case Amf0Marker::String: {
        std::string s;
        if (!shortString(s))
            return false;
        out = Value(std::move(s));
        return true;
    }
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument: {
        std::uint32_t length = 0;
        const std::uint8_t* p = nullptr;
        if (!_in.u32(length))
            return truncated();
        if (!_in.take(length, p))
            return fail("text of " + num(length) + " bytes with " + num(_in.remaining()) + " left");
        if (!takeText(length))
            return false;
        std::string s(reinterpret_cast<const char*>(p), length);
        out = byte == static_cast<std::uint8_t>(Amf0Marker::XmlDocument) ? Value::xml(std::move(s), true)
                                                                         : Value(std::move(s));
        return true;
    }
    case Amf0Marker::Null:
        out = Value();
        return true;
    case Amf0Marker::Undefined:
        out = Value::undefined();
        return true;
    case Amf0Marker::Reference: {
        std::uint16_t index = 0;
        if (!_in.u16(index))
            return truncated();
        return reference(index, out);
    }
    case Amf0Marker::Date: {
        double ms = 0;
        std::uint16_t timeZone = 0; // always sent as 0 and ignored
        if (!_in.f64(ms) || !_in.u16(timeZone))
            return truncated();
        out = Value::date(ms);
        return true;
    }
    case Amf0Marker::Object:
    case Amf0Marker::TypedObject:
    case Amf0Marker::EcmaArray: {
        const std::size_t index = beginObject(at);
        AmfBudget::Level level(_budget);
        if (!level.ok())
            return fail(_budget.tooDeep());
        // The three layouts differ only in what comes before the members: a class name for a typed
        // object, a count for an associative array, nothing for a plain object.
        std::string className;
        auto marker = static_cast<Amf0Marker>(byte);
        if (marker == Amf0Marker::TypedObject && !shortString(className))
            return false;
        std::uint32_t countHint = 0; // not trusted: the members end with the end marker
        if (marker == Amf0Marker::EcmaArray && !_in.u32(countHint))
            return truncated();
        Value object = Value::object({}, std::move(className));
        if (marker == Amf0Marker::EcmaArray)
            object.setObjectKind(Value::ObjectKind::AssociativeArray);
        if (!members(object))
            return false;
        out = std::move(object);
        finish(index);
        return true;
    }
    case Amf0Marker::StrictArray: {
        const std::size_t index = beginObject(at);
        std::uint32_t count = 0;
        if (!_in.u32(count))
            return truncated();
        // Every item takes at least one byte.
        if (count > _in.remaining())
            return fail("array of " + num(count) + " items with " + num(_in.remaining()) + " bytes left");
        // Both count checks come before reserve(): a count of 4000000000 with 20 bytes left fails
        // without memory being set aside for it.
        if (count > _budget.nodesLeft())
            return fail("more than " + num(_budget.limits().maxNodes) + " values");
        AmfBudget::Level level(_budget);
        if (!level.ok())
            return fail(_budget.tooDeep());
        Value::Array items;
        items.reserve(count);
        std::size_t switched = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            // Only peeks at the item's marker; value() below consumes it and reports the error if
            // no byte is left.
            if (_in.pos < _in.size &&
                _in.data[_in.pos] == static_cast<std::uint8_t>(Amf0Marker::SwitchToAmf3))
                ++switched;
            items.emplace_back();
            if (!value(items.back()))
                return false;
        }
        // Only the outermost array sets this, and only when every item switched: 3 of 3 gives
        // true, 2 of 3 or an empty array false.
        if (top)
            _argumentsSwitched = count > 0 && switched == count;
        out = Value(std::move(items));
        finish(index);
        return true;
    }
    case Amf0Marker::SwitchToAmf3:
        return amf3(out);
    case Amf0Marker::ObjectEnd:
        // Steps back so that the message names the marker's own byte: for a marker at byte 12 the
        // position is already 13 here.
        --_in.pos;
        return fail("object end marker outside an object");
    }
    --_in.pos;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return fail(std::string("unsupported marker ") + hex);
}

} // namespace platform::net
