/*
 * Tells sound containers apart by their first bytes and measures WAV and Ogg Vorbis data from
 * their headers alone. probe() caps the input size, lets sniff() choose the format and hands the
 * bytes to probeWav() or probeOgg(). Each of these walks its chunks or pages from the front,
 * checks that a piece lies inside the input before reading it, and fills a SoundInfo. Both end in
 * measured(), which turns frames into milliseconds and refuses empty or overlong sounds, so a
 * sample rate must have been checked as non-zero before that call.
 */
#include "platform/audio/SoundProbe.hpp"

#include <array>
#include <cstring>
#include <string>

namespace platform::audio {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Neither this nor le32() and le64() checks bounds: the caller must know that the bytes from at on
// are there.
std::uint16_t le16(Bytes b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t le32(Bytes b, std::size_t at)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
    // fit after << 24.
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint64_t le64(Bytes b, std::size_t at)
{
    return static_cast<std::uint64_t>(le32(b, at)) | (static_cast<std::uint64_t>(le32(b, at + 4)) << 32);
}

bool tagAt(Bytes b, std::size_t at, const char* tag)
{
    std::size_t n = std::strlen(tag);
    // The length is tested first, so input shorter than the tag is a plain mismatch and sniff()
    // may be given input of any size, even none.
    return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 384000;

Result<SoundInfo> measured(SoundInfo info, const char* what)
{
    if (info.frames == 0)
        return Result<SoundInfo>::failure(std::string(what) + ": the sound holds no audio");
    // 66150 frames at 44100 Hz give 1500 ms. The division is in double, so part milliseconds are
    // kept.
    info.lengthMs = static_cast<double>(info.frames) * 1000.0 / info.sampleRate;
    if (info.lengthMs > SoundProbe::kMaxLengthMs)
        return Result<SoundInfo>::failure(std::string(what) + ": the sound lasts longer than the " +
                                          std::to_string(static_cast<int>(SoundProbe::kMaxLengthMs / 60000)) +
                                          " minutes allowed");
    return info;
}

Result<SoundInfo> probeWav(Bytes b)
{
    using R = Result<SoundInfo>;
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE"))
        return R::failure("WAV: not a RIFF WAVE file");
    SoundInfo info;
    info.format = SoundFormat::Wav;
    std::uint16_t blockAlign = 0;
    std::size_t pos = 12;
    // pos never passes the end: it starts at 12 in a file of at least 12 bytes and later moves
    // only to a next below the size. The unsigned subtraction therefore cannot wrap.
    while (b.size() - pos >= 8) {
        std::uint32_t len = le32(b, pos + 4);
        std::size_t body = pos + 8;
        bool isFmt = tagAt(b, pos, "fmt ");
        bool isData = tagAt(b, pos, "data");
        // Compared with the bytes left, not as body + len, so that a huge len cannot overflow the
        // sum.
        if (len > b.size() - body)
            return R::failure(std::string("WAV: the ") +
                              (isData ? "data chunk" : "chunk at byte " + std::to_string(pos)) +
                              " runs past the end of the file (truncated?)");
        if (isFmt) {
            if (len < 16)
                return R::failure("WAV: the fmt chunk is too short");
            std::uint16_t tag = le16(b, body);
            std::uint16_t channels = le16(b, body + 2);
            std::uint32_t rate = le32(b, body + 4);
            blockAlign = le16(b, body + 12);
            std::uint16_t bits = le16(b, body + 14);
            if (tag == 0xFFFE) { // extensible: the real encoding sits in the sub-format's first two bytes
                if (len < 40)
                    return R::failure("WAV: the extensible fmt chunk is too short");
                tag = le16(b, body + 24);
            }
            bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool floats = tag == 3 && bits == 32;
            if (!pcm && !floats)
                return R::failure("WAV: unsupported encoding " + std::to_string(tag) + " with " +
                                  std::to_string(bits) + " bits (integer PCM or 32-bit float only)");
            if (channels < 1 || channels > kMaxChannels)
                return R::failure("WAV: " + std::to_string(channels) + " channels is out of range");
            if (rate < 1 || rate > kMaxSampleRate)
                return R::failure("WAV: sample rate " + std::to_string(rate) + " is out of range");
            // Stereo 16-bit samples need 2 x (16 / 8) = 4 bytes a frame. Once this holds,
            // blockAlign is at least 1, which lets zero mean "no fmt chunk yet" and makes it fit
            // to divide by below.
            if (blockAlign != channels * (bits / 8))
                return R::failure("WAV: the block size does not match channels and bits");
            info.channels = channels;
            info.sampleRate = static_cast<int>(rate);
            info.bitsPerSample = bits;
            info.floatSamples = floats;
        } else if (isData) {
            if (blockAlign == 0)
                return R::failure("WAV: the data chunk comes before the fmt chunk");
            // A partial frame at the end is dropped: 10 bytes at 4 a frame give 2 frames, and
            // dataBytes becomes 8.
            info.frames = len / blockAlign;
            info.dataOffset = body;
            info.dataBytes = static_cast<std::size_t>(info.frames) * blockAlign;
            return measured(info, "WAV");
        }
        // Chunks are padded to an even size; the pad of the last one may be missing.
        std::size_t next = body + len + (len & 1u);
        // A 5-byte chunk with its body at 20 ends at 25 and is padded, so the next one starts at
        // 26. A pad byte that is missing puts next beyond the end, which stops the loop instead of
        // failing.
        if (next >= b.size())
            break;
        pos = next;
    }
    return R::failure("WAV: no data chunk");
}

// The checksum Ogg uses: highest bit first, starting from zero, with no final inversion. A CRC-32
// routine of the reflected kind, as in zip files, gives other values. The table is built once, on
// the first call.
std::uint32_t oggCrc(Bytes page)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        std::uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i]; // the checksum field counts as zero
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFFu];
    }
    return crc;
}

Result<SoundInfo> probeOgg(Bytes b)
{
    using R = Result<SoundInfo>;
    constexpr std::size_t kHeader = 27;
    // All bits set marks a page on which no packet ends; such a page has no position and leaves
    // lastGranule as it was.
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    SoundInfo info;
    info.format = SoundFormat::OggVorbis;
    std::uint32_t serial = 0;
    std::uint64_t lastGranule = 0;
    std::size_t pos = 0;
    bool first = true;
    bool ended = false;
    while (pos < b.size()) {
        // Reached only when bytes follow a page flagged as the last, so trailing junk fails here
        // as well as a second stream.
        if (ended)
            return R::failure("Ogg: data after the end of the stream (chained streams are not supported)");
        if (b.size() - pos < kHeader || !tagAt(b, pos, "OggS"))
            return R::failure("Ogg: broken or truncated page at byte " + std::to_string(pos));
        if (b[pos + 4] != 0)
            return R::failure("Ogg: unknown page version");
        std::uint8_t flags = b[pos + 5];
        std::uint64_t granule = le64(b, pos + 6);
        std::uint32_t pageSerial = le32(b, pos + 14);
        std::size_t segments = b[pos + 26];
        if (b.size() - pos - kHeader < segments)
            return R::failure("Ogg: truncated page at byte " + std::to_string(pos));
        std::size_t bodyLen = 0;
        // The body length is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
        // The table itself was checked to lie inside the input just above.
        for (std::size_t i = 0; i < segments; ++i)
            bodyLen += b[pos + kHeader + i];
        std::size_t body = pos + kHeader + segments;
        if (b.size() - body < bodyLen)
            return R::failure("Ogg: truncated page at byte " + std::to_string(pos));
        Bytes page = b.subspan(pos, kHeader + segments + bodyLen);
        // Checked before any header field is used for the result, so a damaged page cannot change
        // the measured length.
        if (oggCrc(page) != le32(b, pos + 22))
            return R::failure("Ogg: checksum mismatch in the page at byte " + std::to_string(pos));
        if (first) {
            if (!(flags & 0x02))
                return R::failure("Ogg: the first page does not begin a stream");
            Bytes id = b.subspan(body, bodyLen);
            // The identification packet takes 30 bytes: type 1, "vorbis", the version at 7,
            // channels at 11, rate at 12 and a framing bit in the last byte, 29. The size test
            // covers all the reads below.
            if (id.size() < 30 || id[0] != 1 || !tagAt(id, 1, "vorbis"))
                return R::failure("Ogg: not a Vorbis stream");
            if (le32(id, 7) != 0 || !(id[29] & 1))
                return R::failure("Ogg: broken Vorbis identification header");
            int channels = id[11];
            std::uint32_t rate = le32(id, 12);
            if (channels < 1 || channels > kMaxChannels)
                return R::failure("Ogg: " + std::to_string(channels) + " channels is out of range");
            if (rate < 1 || rate > kMaxSampleRate)
                return R::failure("Ogg: sample rate " + std::to_string(rate) + " is out of range");
            info.channels = channels;
            info.sampleRate = static_cast<int>(rate);
            serial = pageSerial;
            first = false;
        } else if (pageSerial != serial || (flags & 0x02)) {
            // Interleaved streams are refused because their pages carry positions of their own,
            // which would mix in lastGranule.
            return R::failure("Ogg: more than one logical stream");
        }
        if (granule != kNoGranule) {
            // Also catches positions that are negative when read as signed, as their top bit is
            // set.
            if (granule > (std::uint64_t{1} << 62))
                return R::failure("Ogg: impossible granule position");
            lastGranule = granule;
        }
        ended = (flags & 0x04) != 0;
        pos = body + bodyLen;
    }
    // A stream cut at a page boundary still reads well page by page; only the end page tells.
    if (!ended)
        return R::failure("Ogg: the stream has no end page (truncated?)");
    // A Vorbis position counts samples per channel from the start, so the last one seen is the
    // number of frames.
    info.frames = lastGranule;
    return measured(info, "Ogg");
}

} // namespace

std::optional<SoundFormat> SoundProbe::sniff(std::span<const std::uint8_t> b)
{
    if (tagAt(b, 0, "RIFF") && tagAt(b, 8, "WAVE"))
        return SoundFormat::Wav;
    if (tagAt(b, 0, "OggS"))
        return SoundFormat::OggVorbis;
    // Without an ID3 tag, eleven set bits mark a frame and the layer bits must not be zero. FF FB
    // passes; FF F1, as an ADTS AAC file may begin, has 0xF1 & 0x06 = 0 and does not.
    if (tagAt(b, 0, "ID3") || (b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0 && (b[1] & 0x06) != 0))
        return SoundFormat::Mp3;
    return std::nullopt;
}

Result<SoundInfo> SoundProbe::probe(std::span<const std::uint8_t> bytes)
{
    using R = Result<SoundInfo>;
    if (bytes.size() > kMaxInputBytes)
        return R::failure("sound: " + std::to_string(bytes.size()) + " bytes is more than the " +
                          std::to_string(kMaxInputBytes) + " allowed");
    auto format = sniff(bytes);
    if (!format)
        return R::failure("sound: not a WAV, Ogg or MP3 file");
    switch (*format) {
    case SoundFormat::Wav:
        return probeWav(bytes);
    case SoundFormat::OggVorbis:
        return probeOgg(bytes);
    case SoundFormat::Mp3:
        break;
    }
    return R::failure("sound: MP3 is measured only by a decoder");
}

} // namespace platform::audio
