#include "platform/core/Compression.hpp"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr std::size_t kHeaderSize = 13; // properties and the 64-bit length
constexpr std::uint64_t kUnknownSize = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint32_t kLzmaDictionary = 1u << 20;
// Enough for any dictionary our own writer or the runtime uses; refuses headers that ask for GiBs.
constexpr std::uint64_t kLzmaMemoryLimit = std::uint64_t{64} << 20;
constexpr std::size_t kFirstChunk = 64 * 1024;

// How far a header's length is believed before any output shows it: well above what text and
// images compress by, far below what a forged header could make us reserve.
constexpr std::uint64_t kTrustedRatio = 64;

// Room for the next piece of output: doubles the buffer, or goes straight to the declared length
// once the output has outgrown the first guess, but never past limit + 1, so that one byte too
// many shows without decoding the rest.
bool growOutput(Bytes& out, std::size_t used, std::size_t maxOutput, std::uint64_t declared = kUnknownSize)
{
    std::size_t hardLimit = maxOutput == std::numeric_limits<std::size_t>::max() ? maxOutput : maxOutput + 1;
    if (used >= hardLimit)
        return false;
    std::size_t want = std::max(kFirstChunk, used);
    if (declared != kUnknownSize && declared > used)
        want = std::max<std::size_t>(
            want, static_cast<std::size_t>(std::min<std::uint64_t>(declared, hardLimit)) - used);
    out.resize(used + std::min(want, hardLimit - used));
    return true;
}

std::string outputCapMessage(const char* format, std::size_t maxOutput)
{
    return std::string(format) + ": uncompressed data larger than the limit of " + std::to_string(maxOutput) +
           " bytes";
}

std::uint64_t readLe64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

std::string lzmaError(lzma_ret ret)
{
    switch (ret) {
    case LZMA_MEM_ERROR:
        return "LZMA: out of memory";
    case LZMA_MEMLIMIT_ERROR:
        return "LZMA: the dictionary needs more memory than allowed";
    case LZMA_FORMAT_ERROR:
        return "LZMA: not an LZMA header";
    case LZMA_OPTIONS_ERROR:
        return "LZMA: unsupported coder properties";
    case LZMA_DATA_ERROR:
        return "LZMA: corrupt data";
    case LZMA_BUF_ERROR:
        return "LZMA: truncated data";
    default:
        return "LZMA: decoder error " + std::to_string(static_cast<int>(ret));
    }
}

} // namespace

Bytes zlibCompress(const Bytes& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    int ret =
        compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    if (ret != Z_OK)
        throw std::bad_alloc(); // the bound is exact, so only memory can run out
    out.resize(size);
    return out;
}

Result<Bytes> zlibUncompress(const Bytes& data, std::size_t maxOutput)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return Result<Bytes>::failure("zlib: cannot start the decoder");
    Bytes out;
    std::size_t used = 0;
    std::size_t inLeft = data.size();
    zs.next_in = const_cast<Bytef*>(data.data());
    int ret = Z_OK;
    std::string error;
    while (true) {
        if (zs.avail_in == 0 && inLeft > 0) {
            zs.avail_in = static_cast<uInt>(std::min<std::size_t>(inLeft, std::numeric_limits<uInt>::max()));
            inLeft -= zs.avail_in;
        }
        if (used == out.size() && !growOutput(out, used, maxOutput)) {
            error = outputCapMessage("zlib", maxOutput);
            break;
        }
        std::size_t room = std::min<std::size_t>(out.size() - used, std::numeric_limits<uInt>::max());
        zs.next_out = out.data() + used;
        zs.avail_out = static_cast<uInt>(room);
        ret = inflate(&zs, Z_NO_FLUSH);
        used += room - zs.avail_out;
        if (ret == Z_STREAM_END)
            break;
        if (ret == Z_NEED_DICT || ret == Z_DATA_ERROR) {
            error = std::string("zlib: corrupt data") + (zs.msg ? std::string(" (") + zs.msg + ")" : "");
            break;
        }
        if (ret == Z_MEM_ERROR) {
            error = "zlib: out of memory";
            break;
        }
        // Z_BUF_ERROR or Z_OK with nothing left to read: the stream stops short.
        if (zs.avail_in == 0 && inLeft == 0 && zs.avail_out != 0) {
            error = "zlib: truncated data";
            break;
        }
    }
    std::size_t trailing = zs.avail_in + inLeft;
    inflateEnd(&zs);
    if (!error.empty())
        return Result<Bytes>::failure(error);
    if (used > maxOutput)
        return Result<Bytes>::failure(outputCapMessage("zlib", maxOutput));
    if (trailing)
        return Result<Bytes>::failure("zlib: " + std::to_string(trailing) +
                                      " bytes after the end of the stream");
    out.resize(used);
    return out;
}

Bytes lzmaCompress(const Bytes& data)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6))
        throw std::logic_error("LZMA: preset 6 unavailable");
    options.dict_size = kLzmaDictionary;
    std::uint64_t size = data.size();

    lzma_stream strm = LZMA_STREAM_INIT;
    Bytes out;
#ifdef LZMA_FILTER_LZMA1EXT
    // The known length goes in the header, so the stream carries no end marker.
    options.ext_flags = 0;
    options.ext_size_low = static_cast<std::uint32_t>(size);
    options.ext_size_high = static_cast<std::uint32_t>(size >> 32);
    out.resize(kHeaderSize);
    lzma_filter propertiesFilter{LZMA_FILTER_LZMA1, &options};
    if (lzma_properties_encode(&propertiesFilter, out.data()) != LZMA_OK)
        throw std::logic_error("LZMA: cannot encode the coder properties");
    for (int i = 0; i < 8; ++i)
        out[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_ret ret = lzma_raw_encoder(&strm, filters);
#else
    // Older liblzma: the unknown length with an end marker, which every reader of the form accepts.
    lzma_ret ret = lzma_alone_encoder(&strm, &options);
#endif
    // Streamed, because incompressible input grows by more than any fixed bound says.
    std::size_t used = out.size();
    strm.next_in = data.data();
    strm.avail_in = data.size();
    while (ret == LZMA_OK) {
        if (used == out.size())
            out.resize(used + std::max(kFirstChunk, data.size() / 2 + used / 4));
        strm.next_out = out.data() + used;
        strm.avail_out = out.size() - used;
        std::size_t room = strm.avail_out;
        ret = lzma_code(&strm, LZMA_FINISH);
        used += room - strm.avail_out;
    }
    lzma_end(&strm);
    if (ret == LZMA_MEM_ERROR)
        throw std::bad_alloc();
    if (ret != LZMA_STREAM_END)
        throw std::logic_error("LZMA: encoder failed with code " + std::to_string(static_cast<int>(ret)));
    out.resize(used);
    return out;
}

Result<Bytes> lzmaUncompress(const Bytes& data, std::size_t maxOutput)
{
    if (data.size() < kHeaderSize)
        return Result<Bytes>::failure("LZMA: " + std::to_string(data.size()) +
                                      " bytes are too short for the 13-byte header");
    std::uint64_t declared = readLe64(data.data() + 5);
    if (declared != kUnknownSize && declared > maxOutput)
        return Result<Bytes>::failure("LZMA: declared length " + std::to_string(declared) +
                                      " is larger than the limit of " + std::to_string(maxOutput) + " bytes");

    lzma_stream strm = LZMA_STREAM_INIT;
    lzma_ret ret = lzma_alone_decoder(&strm, kLzmaMemoryLimit);
    if (ret != LZMA_OK)
        return Result<Bytes>::failure(lzmaError(ret));
    strm.next_in = data.data();
    strm.avail_in = data.size();
    Bytes out;
    // A known length sizes the output at once, so that it is written in one pass; the header is
    // not trusted beyond what the input could plausibly expand to, the rest grows as it decodes.
    if (declared != kUnknownSize)
        out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(
            declared, std::max<std::uint64_t>(kFirstChunk, data.size() * kTrustedRatio))));
    std::size_t used = 0;
    std::string error;
    // One lzma_code call on truncated input answers LZMA_OK: only LZMA_STREAM_END means done.
    while (true) {
        if (used == out.size() && !growOutput(out, used, maxOutput, declared)) {
            error = outputCapMessage("LZMA", maxOutput);
            break;
        }
        strm.next_out = out.data() + used;
        strm.avail_out = out.size() - used;
        std::size_t room = strm.avail_out;
        ret = lzma_code(&strm, LZMA_FINISH);
        used += room - strm.avail_out;
        if (ret == LZMA_STREAM_END)
            break;
        if (ret != LZMA_OK) {
            error = lzmaError(ret);
            break;
        }
        if (strm.avail_in == 0 && room == strm.avail_out) {
            error = "LZMA: truncated data";
            break;
        }
    }
    std::size_t trailing = strm.avail_in;
    lzma_end(&strm);
    if (!error.empty())
        return Result<Bytes>::failure(error);
    if (used > maxOutput)
        return Result<Bytes>::failure(outputCapMessage("LZMA", maxOutput));
    if (trailing)
        return Result<Bytes>::failure("LZMA: " + std::to_string(trailing) +
                                      " bytes after the end of the stream");
    if (declared != kUnknownSize && declared != used)
        return Result<Bytes>::failure("LZMA: header declares " + std::to_string(declared) + " bytes but " +
                                      std::to_string(used) + " decoded");
    out.resize(used);
    return out;
}

} // namespace platform
