// Reads arbitrary bytes as a sound library and as a sound file: both must fail with a message
// or give consistent results, never crash. An archive that reads writes back to the same bytes.

#include "platform/audio/SilentMixer.hpp"
#include "platform/audio/SoundArchive.hpp"
#include "platform/audio/SoundProbe.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using platform::audio::SoundArchive;
using platform::audio::SoundProbe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> bytes(data, size);

    auto archive = SoundArchive::read(bytes);
    if (archive.ok()) {
        auto written = archive.value().write();
        if (written.size() != size || !std::equal(written.begin(), written.end(), data))
            std::abort();
        for (const auto& name : archive.value().names())
            if (!archive.value().find(name))
                std::abort();
    } else if (archive.error().empty()) {
        std::abort();
    }

    auto info = SoundProbe::probe(bytes);
    if (info.ok()) {
        const auto& i = info.value();
        if (i.frames == 0 || i.sampleRate <= 0 || i.channels <= 0 || !(i.lengthMs > 0) ||
            i.lengthMs > SoundProbe::kMaxLengthMs)
            std::abort();
    } else if (info.error().empty()) {
        std::abort();
    }

    // The silent mixer measures the same way and plays whatever it accepts.
    platform::audio::SilentMixer mixer;
    auto sound = mixer.loadSound(bytes);
    if (sound.ok() != info.ok())
        std::abort();
    if (sound.ok() && !mixer.play(sound.value(), 0, 2147483647))
        std::abort();
    return 0;
}
