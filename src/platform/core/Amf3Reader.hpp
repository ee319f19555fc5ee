#pragma once

#include "platform/core/Amf3Externals.hpp"
#include "platform/core/AmfBudget.hpp"
#include "platform/core/AmfBytes.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads AMF3 values from borrowed bytes (which must outlive the reader). The string, object and
// trait tables carry over from one read() to the next until resetTables().
//
// Values have no identity, so a reference to an earlier object yields a copy of it, and a
// reference to an object that is still being read (a cycle) cannot be represented at all: it
// fails the read. Copies count against the budget like any other value.
//
// After a failure the reader is spent: every later read fails with the same message.
class Amf3Reader {
public:
    Amf3Reader(const std::uint8_t* data, std::size_t size,
               const Amf3Externals& externals = Amf3Externals::standard(), AmfLimits limits = {});
    // Shares a budget with other readers (the values of one packet).
    Amf3Reader(const std::uint8_t* data, std::size_t size, AmfBudget& budget,
               const Amf3Externals& externals = Amf3Externals::standard());
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    Result<Value> read();
    // Reads again a value that an earlier read() took from the current position, leaving the
    // tables as they are: for references of an enclosing format to a value it holds.
    Result<Value> readAgain();
    void resetTables();

    std::size_t position() const { return _in.pos; }
    void setPosition(std::size_t position);
    std::size_t remaining() const { return _in.remaining(); }

    // The pieces an externalizable class's body is made of.
    Result<std::uint8_t> readByte();
    Result<std::uint32_t> readU29();
    Result<double> readDouble();
    Result<Bytes> readBytes(std::size_t count);
    Result<std::string> readString(); // UTF-8-vr, through the string table

private:
    static constexpr std::size_t kUncounted = static_cast<std::size_t>(-1);
    struct Traits {
        std::string_view className;
        std::vector<std::string_view> sealed;
        bool dynamic = false;
        bool externalizable = false;
        std::size_t distinctSealed = kUncounted; // a sealed name may be written twice
        std::size_t memberHint = 0;              // dynamic members of the last such object
    };
    struct ObjectEntry {
        std::size_t offset; // of the marker, for reading it again
        bool done;
    };

    bool value(Value& out);
    bool u29(std::uint32_t& v)
    {
        // One and two bytes cover small numbers, lengths and table indexes.
        if (_in.pos < _in.size && _in.data[_in.pos] < 0x80) {
            v = _in.data[_in.pos++];
            return true;
        }
        if (_in.pos + 1 < _in.size && _in.data[_in.pos + 1] < 0x80) {
            v = std::uint32_t{_in.data[_in.pos] & 0x7Fu} << 7 | _in.data[_in.pos + 1];
            _in.pos += 2;
            return true;
        }
        return u29Long(v);
    }
    bool u29Long(std::uint32_t& v);
    bool string(std::string_view& out)
    {
        std::uint32_t header = 0;
        if (!u29(header))
            return false;
        if ((header & 1) == 0) {
            std::uint32_t index = header >> 1;
            if (index >= _strings.size())
                return badStringReference(index);
            out = _strings[index];
        } else if (!inlineString(header >> 1, out)) {
            return false;
        }
        return takeText(out.size());
    }
    bool inlineString(std::size_t length, std::string_view& out);
    [[gnu::cold]] bool badStringReference(std::uint32_t index);
    [[gnu::cold]] bool unknownMarker(std::uint8_t byte);
    // A value kept in the object table, after its marker: a reference to an earlier one, or
    // the kind's body read with the bits of its inline header.
    bool kept(std::size_t markerAt, Amf3Marker marker, Value& out);
    // Name/value pairs up to the empty name, read in place at the end of fields.
    bool members(std::vector<Value::Field>& fields);
    bool reference(std::uint32_t index, Value& out);
    bool object(std::uint32_t bits, Value& out);
    bool array(std::uint32_t dense, Value& out);
    bool vector(std::uint32_t count, Amf3Marker marker, Value& out);
    bool dictionary(std::uint32_t count, Value& out);
    bool text(std::uint32_t length, Amf3Marker marker, Value& out);
    bool date(Value& out);
    bool fail(std::string message);
    bool truncated() { return fail("unexpected end of data"); }
    bool nested(const AmfBudget::Level& level);
    // Whether count items of at least itemBytes each can follow in the bytes left.
    bool fits(std::uint32_t count, std::size_t itemBytes, const char* what, const char* items);
    // Checked before room is reserved for count values, which take their nodes as they are read.
    bool nodesFit(std::size_t count) { return count <= _budget->nodesLeft() || tooManyNodes(); }
    bool takeNodes(std::size_t n) { return _budget->takeNodes(n) || tooManyNodes(); }
    bool takeText(std::size_t n) { return _budget->takeText(n) || tooMuchText(); }
    bool tooManyNodes();
    bool tooMuchText();

    AmfCursor _in;
    AmfBudget _ownBudget;
    AmfBudget* _budget;
    const Amf3Externals& _externals;
    std::vector<std::string_view> _strings;
    std::vector<ObjectEntry> _objects;
    std::deque<Traits> _traits; // stable addresses while members are read
    int _replaying = 0;         // > 0 while reading a referenced value again: the tables stay as they are
    std::string _error;
};

// One value from the start of the bytes; whatever follows it is ignored.
Result<Value> readAmf3(const std::uint8_t* data, std::size_t size,
                       const Amf3Externals& externals = Amf3Externals::standard(), AmfLimits limits = {});
Result<Value> readAmf3(const Bytes& bytes, const Amf3Externals& externals = Amf3Externals::standard(),
                       AmfLimits limits = {});

} // namespace platform
