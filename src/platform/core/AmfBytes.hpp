/*
 * Handles AMF0 and AMF3 at byte level: the marker that tags each value, a cursor that reads
 * big-endian fields from a buffer it does not own, and the appends that write the same layouts.
 * The cursor's reads check the remaining length first and advance only on success, so a failed one
 * leaves the position unchanged. A reference is resolved by jumping back to an earlier offset,
 * reading that value again and returning to the saved position.
 */
#pragma once

#include "platform/core/Value.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace platform {

// The two formats number their kinds differently: 0x0A is an object here but a strict array in
// AMF0, so a marker byte means nothing until the format is known.
enum class Amf3Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUInt = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// The values have gaps at 0x04, 0x0D and 0x0E, so a byte cast to this type can match no
// enumerator.
enum class Amf0Marker : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

// A read position over borrowed bytes. Every read says whether the bytes were there; nothing
// reads past the end.
struct AmfCursor {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;

    // Needs pos <= size: the subtraction is unsigned, and a larger pos would wrap to a huge count
    // and let the length checks pass.
    std::size_t remaining() const { return size - pos; }

    bool u8(std::uint8_t& v)
    {
        if (pos >= size)
            return false;
        v = data[pos++];
        return true;
    }

    bool u16(std::uint16_t& v)
    {
        if (remaining() < 2)
            return false;
        v = static_cast<std::uint16_t>(data[pos] << 8 | data[pos + 1]);
        pos += 2;
        return true;
    }

    bool u32(std::uint32_t& v)
    {
        if (remaining() < 4)
            return false;
        // Each byte is widened before its shift, because it would otherwise promote to int, where
        // a top byte of 0x80 or more does not fit after a shift by 24.
        v = std::uint32_t{data[pos]} << 24 | std::uint32_t{data[pos + 1]} << 16 |
            std::uint32_t{data[pos + 2]} << 8 | std::uint32_t{data[pos + 3]};
        pos += 4;
        return true;
    }

    bool f64(double& v)
    {
        if (remaining() < 8)
            return false;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | data[pos + i];
        pos += 8;
        v = std::bit_cast<double>(bits);
        return true;
    }

    // A double, as the number value both formats read it to.
    bool number(Value& out)
    {
        double d = 0;
        // On failure out keeps its earlier value.
        if (!f64(d))
            return false;
        out = Value(d);
        return true;
    }

    // n bytes in place.
    bool take(std::size_t n, const std::uint8_t*& p)
    {
        // Compared with what is left, because pos + n could wrap for a huge n.
        if (n > remaining())
            return false;
        // p points into the borrowed buffer, so it is usable only while that buffer lives.
        p = data + pos;
        pos += n;
        return true;
    }

    // Runs read() from offset with replaying raised, then comes back to where it was: a
    // reference reads its earlier value again from the bytes.
    template <class Read> bool readAgainAt(std::size_t offset, int& replaying, Read read)
    {
        const std::size_t resume = pos;
        pos = offset;
        // A count and not a flag: when a replayed value itself holds a reference, the inner replay
        // ends at 1, and the outer one still shows as running.
        ++replaying;
        const bool ok = read();
        --replaying;
        pos = resume;
        return ok;
    }
};

// Big-endian appends to a byte buffer.
struct AmfPut {
    static void u8(Bytes& out, std::uint8_t v) { out.push_back(v); }
    static void u16(Bytes& out, std::uint16_t v)
    {
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
    }
    static void u32(Bytes& out, std::uint32_t v)
    {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        out.insert(out.end(), b, b + 4);
    }
    static void f64(Bytes& out, double d)
    {
        auto bits = std::bit_cast<std::uint64_t>(d);
        std::uint8_t b[8];
        // Filled from the back, as the lowest byte is taken first: 1.0 comes out as 3F F0 and six
        // zero bytes.
        for (int i = 7; i >= 0; --i, bits >>= 8)
            b[i] = static_cast<std::uint8_t>(bits);
        out.insert(out.end(), b, b + 8);
    }
    static void raw(Bytes& out, const void* p, std::size_t n)
    {
        auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
};

} // namespace platform
