#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Triangle, Square, Saw, Bell };

// Attack and release are linear ramps; the decay falls towards the sustain level.
struct Envelope {
    double attack = 0.005;
    double decay = 0.08;
    double sustain = 0.7;
    double release = 0.06;
};

// A mono mix of tones and noise, written out as 16-bit PCM WAV. Waves are summed from their
// harmonics below the Nyquist frequency, so high notes do not alias into noise.
class Synth {
public:
    static constexpr int kSampleRate = 44100;

    explicit Synth(int sampleRate = kSampleRate);

    static double midiHz(double midi);

    // A note held for `duration` seconds from `start`, then released. With `glideTo` the pitch
    // slides exponentially to that frequency over the held part.
    void tone(double start, double duration, double hz, double gain, Wave wave = Wave::Sine,
              Envelope envelope = {}, double glideTo = 0, double vibratoDepth = 0, double vibratoHz = 5.5);
    // Noise through a band pass whose centre moves from `fromHz` to `toHz`.
    void noise(double start, double duration, double gain, Envelope envelope, double fromHz, double toHz);

    // Cuts the mix to exactly this length (with a few milliseconds of fade), so a tune loops on
    // its bar line.
    void setLength(double seconds);
    double lengthSeconds() const;

    // Peak-normalised to `peak` of full scale.
    platform::Bytes wav(double peak = 0.85) const;

private:
    float* span(double start, double seconds);
    double level(const Envelope& envelope, double t, double held) const;

    int _rate;
    std::vector<float> _mix;
    std::uint32_t _noiseState = 0x12345678u;
};

} // namespace soundsynth
