#pragma once

#include "platform/core/Amf3Externals.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Value.hpp"

#include <optional>

namespace platform::net {

// Writes AMF0 values, the remoting envelope's encoding. What AMF0 has no form for (byte arrays,
// vectors, dictionaries, E4X XML, externalizable classes, names longer than 65535 bytes) is
// written switched to AMF3. One writer is one context for its switched values' AMF3 tables.
// Like the AMF3 writer, it writes no references.
class Amf0Writer {
public:
    explicit Amf0Writer(const Amf3Externals& externals = Amf3Externals::standard());

    void write(const Value& value);
    // The switch marker and the value in AMF3.
    void writeAmf3(const Value& value);
    // A strict array whose items each switch to AMF3: how the client sends a call's arguments.
    void writeArguments(const Value::Array& arguments);

    const Bytes& bytes() const { return _out; }
    Bytes take();

private:
    bool needsAmf3(const Value& value) const;
    void writeMembers(const Value& object);

    const Amf3Externals& _externals;
    Bytes _out;
    std::optional<Amf3Writer> _amf3;
};

} // namespace platform::net
