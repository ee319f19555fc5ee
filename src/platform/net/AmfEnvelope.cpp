/*
 * Converts a remoting packet between bytes and AmfPacket, and builds and recognises the bodies of
 * calls and replies. Reading moves one cursor through the version, the headers and the bodies, and
 * gives each value a new Amf0Reader while one budget is shared by them all. Writing follows the
 * same layout with a new Amf0Writer for each value. Malformed input comes back as a failed Result,
 * whereas a packet that cannot be encoded throws. The sequence number put into a call's response
 * field is what later ties a reply's target to that call.
 */
#include "platform/net/AmfEnvelope.hpp"

#include "platform/core/AmfBytes.hpp"
#include "platform/net/Amf0Reader.hpp"
#include "platform/net/Amf0Writer.hpp"

#include <stdexcept>
#include <string_view>

namespace platform::net {

namespace {

// A length of this value means "not stated". The writer refuses sizes from here up, so a real
// length cannot be mistaken for it.
constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

std::string num(std::size_t n)
{
    return std::to_string(n);
}

class PacketReader {
public:
    // The bytes are borrowed, so they have to outlive the call to read().
    PacketReader(const std::uint8_t* data, std::size_t size, AmfLimits limits)
        : _in{data, size, 0}, _budget(limits)
    {
    }

    Result<AmfPacket> read()
    {
        AmfPacket packet;
        std::uint16_t count = 0;
        if (!_in.u16(packet.version))
            return truncated();
        if (packet.version != 0 && packet.version != 3)
            return failure("unknown version " + num(packet.version));

        if (!_in.u16(count))
            return truncated();
        for (std::uint16_t i = 0; i < count; ++i) {
            AmfHeader header;
            std::uint8_t mustUnderstand = 0;
            if (!text(header.name) || !_in.u8(mustUnderstand))
                return truncated();
            header.mustUnderstand = mustUnderstand != 0;
            // value() returns an error text, and an empty one means success.
            if (auto bad = value("header \"" + header.name + "\"", header.value, header.encoding);
                !bad.empty())
                return failure(bad);
            packet.headers.push_back(std::move(header));
        }

        if (!_in.u16(count))
            return truncated();
        for (std::uint16_t i = 0; i < count; ++i) {
            AmfBody body;
            if (!text(body.target) || !text(body.response))
                return truncated();
            if (auto bad = value("body \"" + body.target + "\"", body.value, body.encoding); !bad.empty())
                return failure(bad);
            packet.bodies.push_back(std::move(body));
        }

        // The counts must account for the whole input; leftover bytes fail the packet even though
        // all its values were read.
        if (_in.remaining() != 0)
            return failure(num(_in.remaining()) + " bytes after the last body");
        return packet;
    }

private:
    Result<AmfPacket> failure(const std::string& message)
    {
        // The position is that of the packet cursor, which moves past a value only on success. An
        // error inside a value is therefore reported at the byte where that value starts.
        return Result<AmfPacket>::failure("AMF packet at byte " + num(_in.pos) + ": " + message);
    }
    Result<AmfPacket> truncated() { return failure("unexpected end of data"); }

    bool text(std::string& out)
    {
        std::uint16_t length = 0;
        const std::uint8_t* p = nullptr;
        if (!_in.u16(length) || !_in.take(length, p))
            return false;
        out.assign(reinterpret_cast<const char*>(p), length);
        return true;
    }

    // The length field and one value with fresh tables; the text of what was wrong, or "".
    std::string value(const std::string& what, Value& out, AmfEncoding& encoding)
    {
        std::uint32_t declared = 0;
        if (!_in.u32(declared))
            return "unexpected end of data";
        const std::size_t start = _in.pos;
        const bool checked = declared != 0 && declared != kUnknownLength;
        // Checked before the length is added to start below, so the end handed to the reader stays
        // inside the buffer.
        if (checked && declared > _in.remaining())
            return what + " says " + num(declared) + " bytes with " + num(_in.remaining()) + " left";
        // The reader gets the buffer from its beginning, cut at the declared end, so its positions
        // are packet positions. With start 20 and a declared length of 10 it sees 30 bytes, and
        // the value has to end exactly at 30. Without a usable length it may read on to the end of
        // the packet, and the value itself decides where it stops.
        Amf0Reader reader(_in.data, checked ? start + declared : _in.size, _budget);
        reader.setPosition(start);
        auto v = reader.read();
        if (!v)
            return what + ": " + v.error();
        const std::size_t used = reader.position() - start;
        if (checked && declared != used)
            return what + " says " + num(declared) + " bytes but its value takes " + num(used);
        // The form is recorded so that writing the packet again can use the same one. A leading
        // switch marker means the whole value is AMF3; an array counts as arguments when each of
        // its items switched.
        encoding = _in.data[start] == static_cast<std::uint8_t>(Amf0Marker::SwitchToAmf3) ? AmfEncoding::Amf3
                   : reader.argumentsSwitched() ? AmfEncoding::Amf3Arguments
                                                : AmfEncoding::Amf0;
        out = std::move(v).value();
        _in.pos = reader.position();
        return {};
    }

    AmfCursor _in;
    AmfBudget _budget;
};

void putText(Bytes& out, const std::string& s, const char* what)
{
    // Throwing matters because the 16-bit cast would turn a size of 65536 into 0 and shift all
    // that follows.
    if (s.size() > 0xFFFF)
        throw std::length_error(std::string("AMF packet: ") + what + " longer than 65535 bytes");
    AmfPut::u16(out, static_cast<std::uint16_t>(s.size()));
    AmfPut::raw(out, s.data(), s.size());
}

void putCount(Bytes& out, std::size_t n, const char* what)
{
    if (n > 0xFFFF)
        throw std::length_error(std::string("AMF packet: more than 65535 ") + what);
    AmfPut::u16(out, static_cast<std::uint16_t>(n));
}

// The real length, then the value with tables of its own.
void putValue(Bytes& out, const Value& value, AmfEncoding encoding)
{
    // A writer local to this call keeps one value's AMF3 tables from reaching into the next. It
    // also buffers the value, whose length has to be written before it.
    Amf0Writer writer;
    switch (encoding) {
    case AmfEncoding::Amf0:
        writer.write(value);
        break;
    case AmfEncoding::Amf3:
        writer.writeAmf3(value);
        break;
    case AmfEncoding::Amf3Arguments:
        // The arguments form exists for plain arrays alone; another value is switched to AMF3 as a
        // whole.
        if (value.isArray() && value.arrayKind() == Value::ArrayKind::Plain)
            writer.writeArguments(value.items());
        else
            writer.writeAmf3(value);
        break;
    }
    const Bytes& bytes = writer.bytes();
    if (bytes.size() >= kUnknownLength)
        throw std::length_error("AMF packet: value too large");
    AmfPut::u32(out, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

bool endsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

} // namespace

Result<AmfPacket> readAmfPacket(const std::uint8_t* data, std::size_t size, AmfLimits limits)
{
    return PacketReader(data, size, limits).read();
}

Result<AmfPacket> readAmfPacket(const Bytes& bytes, AmfLimits limits)
{
    return readAmfPacket(bytes.data(), bytes.size(), limits);
}

Bytes writeAmfPacket(const AmfPacket& packet)
{
    Bytes out;
    AmfPut::u16(out, packet.version);
    putCount(out, packet.headers.size(), "headers");
    for (const auto& header : packet.headers) {
        putText(out, header.name, "header name");
        out.push_back(header.mustUnderstand ? 1 : 0);
        putValue(out, header.value, header.encoding);
    }
    putCount(out, packet.bodies.size(), "bodies");
    for (const auto& body : packet.bodies) {
        putText(out, body.target, "target");
        putText(out, body.response, "response");
        putValue(out, body.value, body.encoding);
    }
    return out;
}

AmfBody amfCall(std::string method, Value::Array arguments, std::uint32_t sequence)
{
    AmfBody body;
    body.target = std::move(method);
    // Sequence 7 gives "/7", to be answered under "/7/onResult" or "/7/onStatus". Numbers should
    // start at 1, since 0 is what amfReplySequence() returns for a target that is no reply.
    body.response.assign(1, '/').append(std::to_string(sequence));
    body.value = Value(std::move(arguments));
    body.encoding = AmfEncoding::Amf3Arguments;
    return body;
}

bool isAmfResult(const AmfBody& body)
{
    return amfReplySequence(body) != 0 && endsWith(body.target, "/onResult");
}

bool isAmfStatus(const AmfBody& body)
{
    return amfReplySequence(body) != 0 && endsWith(body.target, "/onStatus");
}

std::uint32_t amfReplySequence(const AmfBody& body)
{
    // "/N/onResult" or "/N/onStatus"
    std::string_view t = body.target;
    if (t.size() < 3 || t[0] != '/')
        return 0;
    // Finds the slash after the number. In "/12/onResult" it is at 3, so the digits are the two
    // characters from 1. A slash at 1 means there are no digits, and one past 11 means more than
    // ten, the most a 32-bit number needs.
    std::size_t slash = t.find('/', 1);
    if (slash == std::string_view::npos || slash == 1 || slash > 11)
        return 0;
    std::string_view tail = t.substr(slash);
    // The whole tail must match, so a target with anything after "onResult" is not a reply.
    if (tail != "/onResult" && tail != "/onStatus")
        return 0;
    // Ten digits can exceed 32 bits but not 64, so the sum cannot overflow here and the range is
    // checked once at the end: "/4294967296/onResult" yields 0.
    std::uint64_t n = 0;
    for (char c : t.substr(1, slash - 1)) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(n);
}

} // namespace platform::net
