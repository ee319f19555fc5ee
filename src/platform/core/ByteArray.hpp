#pragma once

#include "platform/core/Compression.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class Endian : std::uint8_t { Big, Little };

enum class CompressionAlgorithm : std::uint8_t { Zlib, Lzma };

// The runtime's byte array: a growable buffer with a read/write position. Writes overwrite at the
// position and extend the buffer (a position past the end pads with zeros); reads past the end fail
// and leave the position where it was. Numbers are big-endian unless set otherwise. Writing at a
// position no buffer can reach is a programming error (std::length_error).
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(Bytes data) : _data(std::move(data)) {}

    const Bytes& data() const { return _data; }
    // Hands the bytes over and leaves the array empty.
    Bytes release();
    void clear();

    std::size_t length() const { return _data.size(); }
    std::size_t position() const { return _position; }
    void setPosition(std::size_t position) { _position = position; }
    std::size_t bytesAvailable() const { return _position < _data.size() ? _data.size() - _position : 0; }
    Endian endian() const { return _endian; }
    void setEndian(Endian endian) { _endian = endian; }

    // Integers are cut to their low 8, 16 or 32 bits, as the runtime does.
    void writeByte(std::int32_t value);
    void writeShort(std::int32_t value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    // A u16 byte count, then the UTF-8 bytes; longer than 65535 bytes is a failure and writes nothing.
    [[nodiscard]] Status writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(const Bytes& bytes);

    [[nodiscard]] Result<std::int8_t> readByte();
    [[nodiscard]] Result<std::uint8_t> readUnsignedByte();
    [[nodiscard]] Result<std::int16_t> readShort();
    [[nodiscard]] Result<std::uint16_t> readUnsignedShort();
    [[nodiscard]] Result<std::int32_t> readInt();
    [[nodiscard]] Result<std::uint32_t> readUnsignedInt();
    [[nodiscard]] Result<float> readFloat();
    [[nodiscard]] Result<double> readDouble();
    [[nodiscard]] Result<std::string> readUTF();
    [[nodiscard]] Result<std::string> readUTFBytes(std::size_t count);
    [[nodiscard]] Result<Bytes> readBytes(std::size_t count);

    // Replaces the whole content by its compressed form; the position moves to the end.
    void compress(CompressionAlgorithm algorithm = CompressionAlgorithm::Zlib);
    // Replaces the whole content by its uncompressed form and rewinds; on failure nothing changes.
    [[nodiscard]] Status uncompress(CompressionAlgorithm algorithm = CompressionAlgorithm::Zlib,
                                    std::size_t maxOutput = kDefaultMaxUncompressed);

private:
    void writeRaw(const std::uint8_t* bytes, std::size_t count);
    void writeNumber(std::uint64_t bits, std::size_t size);
    [[nodiscard]] Result<std::uint64_t> readNumber(std::size_t size);
    std::string shortMessage(std::size_t wanted) const;

    Bytes _data;
    std::size_t _position = 0;
    Endian _endian = Endian::Big;
};

} // namespace platform
