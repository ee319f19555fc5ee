#pragma once

#include "platform/core/Amf3Externals.hpp"
#include "platform/core/Amf3Reader.hpp"
#include "platform/core/AmfBudget.hpp"
#include "platform/core/AmfBytes.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::net {

// Reads AMF0 values (the remoting envelope's encoding) from borrowed bytes, switching to AMF3
// where a value is marked so. One reader is one context: its AMF0 reference table and the AMF3
// tables of its switched values last as long as it does.
//
// As in AMF3, a reference yields a copy of an earlier value and a cyclic one fails the read.
// After a failure the reader is spent.
class Amf0Reader {
public:
    Amf0Reader(const std::uint8_t* data, std::size_t size, AmfBudget& budget,
               const Amf3Externals& externals = Amf3Externals::standard());
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    Result<Value> read();

    std::size_t position() const { return _in.pos; }
    void setPosition(std::size_t position);
    // Whether the last value read was a strict array whose every item switched to AMF3, the way
    // the client sends a call's arguments.
    bool argumentsSwitched() const { return _argumentsSwitched; }

private:
    struct ObjectEntry {
        std::size_t offset; // of the marker, for reading it again
        bool done;
    };

    bool value(Value& out, bool top = false);
    bool shortString(std::string& out);
    bool members(Value& object); // name/value pairs up to the empty name and the end marker
    bool amf3(Value& out);
    bool reference(std::uint16_t index, Value& out);
    std::size_t beginObject(std::size_t markerAt);
    void finish(std::size_t index);
    bool fail(std::string message);
    bool truncated() { return fail("unexpected end of data"); }
    bool takeText(std::size_t n);

    AmfCursor _in;
    AmfBudget& _budget;
    const Amf3Externals& _externals;
    std::optional<Amf3Reader> _amf3; // made on the first switch
    std::vector<ObjectEntry> _objects;
    int _replaying = 0;
    bool _argumentsSwitched = false;
    std::string _error;
};

} // namespace platform::net
