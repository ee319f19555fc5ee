#pragma once

#include "platform/core/AmfBudget.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

// How a header or body value travels inside the AMF0 envelope.
enum class AmfEncoding : std::uint8_t {
    Amf0,          // AMF0 throughout (AMF3 only for what AMF0 cannot carry)
    Amf3,          // the switch marker and the value in AMF3, as an AMF3 server answers
    Amf3Arguments, // a strict array whose items each switch to AMF3, as the client sends a call
};

struct AmfHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
    AmfEncoding encoding = AmfEncoding::Amf3;
};

struct AmfBody {
    std::string target;   // "Service.method" in a request, "/1/onResult" or "/1/onStatus" in a reply
    std::string response; // "/1", "/2", ... in a request, "null" in a reply
    Value value;
    AmfEncoding encoding = AmfEncoding::Amf3;
};

// One remoting request or reply. Every header value and every body value has reference tables of
// its own.
struct AmfPacket {
    std::uint16_t version = 3; // 0 and 3 are both read
    std::vector<AmfHeader> headers;
    std::vector<AmfBody> bodies;
};

// The length fields of headers and bodies are not trusted: they are only checked when neither 0
// nor 0xFFFFFFFF. The limits hold for the packet as a whole.
Result<AmfPacket> readAmfPacket(const std::uint8_t* data, std::size_t size, AmfLimits limits = {});
Result<AmfPacket> readAmfPacket(const Bytes& bytes, AmfLimits limits = {});

// Writes the real lengths. More than 65535 headers or bodies, or a name, target or response longer
// than 65535 bytes, cannot be encoded: that throws std::length_error.
Bytes writeAmfPacket(const AmfPacket& packet);

// The body of call("Service.method", args...): answered under "/<sequence>/onResult" or
// "/<sequence>/onStatus".
AmfBody amfCall(std::string method, Value::Array arguments, std::uint32_t sequence);

// Replies: a result, or a status (the fault object, with "level" "error" on failure).
bool isAmfResult(const AmfBody& body);
bool isAmfStatus(const AmfBody& body);
// The N of a reply's "/N/onResult" or "/N/onStatus"; 0 for anything else.
std::uint32_t amfReplySequence(const AmfBody& body);

} // namespace platform::net
