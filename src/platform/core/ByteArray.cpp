/*
 * Implements a byte buffer with one position shared by reads and writes. Writes end in writeRaw(),
 * which alone grows the buffer for them, while numbers pass through writeNumber() and
 * readNumber(), where the byte order is applied. The position may lie past the end: a write then
 * fills the gap, and a number read fails. Compression works on the whole content and sets the
 * position anew.
 */
#include "platform/core/ByteArray.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

Bytes ByteArray::release()
{
    Bytes out = std::move(_data);
    // A move alone does not promise an empty source and would leave the old position behind.
    clear();
    return out;
}

// The chosen byte order survives.
void ByteArray::clear()
{
    _data.clear();
    _position = 0;
}

void ByteArray::writeRaw(const std::uint8_t* bytes, std::size_t count)
{
    // Checked by subtraction because _position + count could wrap; count is tested first so that
    // max_size() - count cannot wrap either.
    if (count > _data.max_size() || _position > _data.max_size() - count)
        throw std::length_error("ByteArray: write at position " + std::to_string(_position) +
                                " is out of range");
    // With 4 bytes held, writing 2 at position 3 gives length 5; writing 2 at position 6 gives
    // length 8, with zeros at offsets 4 and 5. Even a write of no bytes pads up to the position.
    if (_position + count > _data.size())
        _data.resize(_position + count);
    std::copy_n(bytes, count, _data.begin() + static_cast<std::ptrdiff_t>(_position));
    _position += count;
}

// size must be at most 8, the room in buf. For 0x0102 in two bytes, big-endian takes shift 1 first
// and stores 01 02, little-endian stores 02 01. Bits above size bytes are dropped, so
// writeByte(300) stores 44.
void ByteArray::writeNumber(std::uint64_t bits, std::size_t size)
{
    std::uint8_t buf[8];
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t shift = _endian == Endian::Big ? size - 1 - i : i;
        buf[i] = static_cast<std::uint8_t>(bits >> (8 * shift));
    }
    writeRaw(buf, size);
}

Result<std::uint64_t> ByteArray::readNumber(std::size_t size)
{
    // bytesAvailable() is 0 when the position is past the end, so the indexing below stays inside
    // the buffer.
    if (bytesAvailable() < size)
        return Result<std::uint64_t>::failure(shortMessage(size));
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t shift = _endian == Endian::Big ? size - 1 - i : i;
        bits |= std::uint64_t{_data[_position + i]} << (8 * shift);
    }
    _position += size;
    return bits;
}

std::string ByteArray::shortMessage(std::size_t wanted) const
{
    return "ByteArray: read of " + std::to_string(wanted) + " bytes at position " +
           std::to_string(_position) + " with " + std::to_string(bytesAvailable()) + " available";
}

void ByteArray::writeByte(std::int32_t value)
{
    writeNumber(static_cast<std::uint32_t>(value), 1);
}
void ByteArray::writeShort(std::int32_t value)
{
    writeNumber(static_cast<std::uint32_t>(value), 2);
}
void ByteArray::writeInt(std::int32_t value)
{
    writeNumber(static_cast<std::uint32_t>(value), 4);
}
void ByteArray::writeUnsignedInt(std::uint32_t value)
{
    writeNumber(value, 4);
}
void ByteArray::writeFloat(float value)
{
    // Takes the bit pattern and not the numeric value, so negative zero and fractions come back
    // exactly from readFloat().
    writeNumber(std::bit_cast<std::uint32_t>(value), 4);
}
void ByteArray::writeDouble(double value)
{
    writeNumber(std::bit_cast<std::uint64_t>(value), 8);
}

Status ByteArray::writeUTF(std::string_view text)
{
    // Tested before the prefix is written, so a refused text leaves no stray length behind.
    if (text.size() > 0xFFFF)
        return Status::failure("ByteArray: writeUTF of " + std::to_string(text.size()) +
                               " bytes, more than a 16-bit length holds");
    // The prefix follows the current byte order, so the reader must have the same one set.
    writeNumber(text.size(), 2);
    writeUTFBytes(text);
    return {};
}

void ByteArray::writeUTFBytes(std::string_view text)
{
    writeRaw(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void ByteArray::writeBytes(const Bytes& bytes)
{
    writeRaw(bytes.data(), bytes.size());
}

namespace {

// Cuts to the unsigned type of T's width, then converts to T, which restores the sign: a byte 0xFF
// becomes 255 for uint8_t and -1 for int8_t. A failed read stays a failure.
template <class T> Result<T> narrow(const Result<std::uint64_t>& bits)
{
    if (!bits.ok())
        return bits.as<T>();
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(bits.value()));
}

} // namespace

Result<std::int8_t> ByteArray::readByte()
{
    return narrow<std::int8_t>(readNumber(1));
}
Result<std::uint8_t> ByteArray::readUnsignedByte()
{
    return narrow<std::uint8_t>(readNumber(1));
}
Result<std::int16_t> ByteArray::readShort()
{
    return narrow<std::int16_t>(readNumber(2));
}
Result<std::uint16_t> ByteArray::readUnsignedShort()
{
    return narrow<std::uint16_t>(readNumber(2));
}
Result<std::int32_t> ByteArray::readInt()
{
    return narrow<std::int32_t>(readNumber(4));
}
Result<std::uint32_t> ByteArray::readUnsignedInt()
{
    return narrow<std::uint32_t>(readNumber(4));
}

Result<float> ByteArray::readFloat()
{
    auto bits = readNumber(4);
    if (!bits.ok())
        return bits.as<float>();
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits.value()));
}

Result<double> ByteArray::readDouble()
{
    auto bits = readNumber(8);
    if (!bits.ok())
        return bits.as<double>();
    return std::bit_cast<double>(bits.value());
}

Result<std::string> ByteArray::readUTF()
{
    // Remembered because the prefix is consumed before the text is checked: with a length of 10
    // and only 4 bytes behind it, the position must go back by 2.
    std::size_t start = _position;
    auto length = readNumber(2);
    if (!length.ok())
        return length.as<std::string>();
    auto text = readUTFBytes(static_cast<std::size_t>(length.value()));
    if (!text.ok())
        _position = start; // all or nothing, like the other reads
    return text;
}

Result<std::string> ByteArray::readUTFBytes(std::size_t count)
{
    if (bytesAvailable() < count)
        return Result<std::string>::failure(shortMessage(count));
    auto first = _data.begin() + static_cast<std::ptrdiff_t>(_position);
    // The bytes are copied as they stand: nothing checks that they are valid UTF-8, and zero bytes
    // are kept.
    std::string text(first, first + static_cast<std::ptrdiff_t>(count));
    _position += count;
    return text;
}

Result<Bytes> ByteArray::readBytes(std::size_t count)
{
    if (bytesAvailable() < count)
        return Result<Bytes>::failure(shortMessage(count));
    auto first = _data.begin() + static_cast<std::ptrdiff_t>(_position);
    Bytes bytes(first, first + static_cast<std::ptrdiff_t>(count));
    _position += count;
    return bytes;
}

void ByteArray::compress(CompressionAlgorithm algorithm)
{
    // The assignment comes after the compressor returns, so if it throws, content and position are
    // as before.
    _data = algorithm == CompressionAlgorithm::Lzma ? lzmaCompress(_data) : zlibCompress(_data);
    _position = _data.size();
}

Status ByteArray::uncompress(CompressionAlgorithm algorithm, std::size_t maxOutput)
{
    // Decoded into a separate result, so _data is still whole if the input is corrupt or the
    // output would exceed maxOutput.
    auto plain = algorithm == CompressionAlgorithm::Lzma ? lzmaUncompress(_data, maxOutput)
                                                         : zlibUncompress(_data, maxOutput);
    if (!plain.ok())
        return Status::failure(plain.error());
    _data = std::move(plain).value();
    _position = 0;
    return {};
}

} // namespace platform
