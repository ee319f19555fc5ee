/*
 * Mixes tones and noise into one buffer of float samples and writes it out as a WAV file. tone()
 * and noise() both ask span() for their stretch of the buffer, which grows as needed, and add
 * their samples to what is there, shaped by level(). The mix may go beyond full scale while it is
 * built, because wav() scales it to the wanted peak at the end. setLength() belongs after the last
 * sound, as a later one can lengthen the mix again.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMaxHarmonics = 16;

// One byte at a time: GCC 12 at -O3 reports a false overflow on inserting a brace list.
void putTag(platform::Bytes& out, const char (&tag)[5])
{
    // The array of five holds four letters and the closing zero, which is not written.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

void putU32(platform::Bytes& out, std::uint32_t v)
{
    // WAV numbers go low byte first, whatever the machine's own order: 44100 becomes 44 AC 00 00
    // in hex.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void putU16(platform::Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Amplitude of harmonic k (1-based) of a wave; 0 where the wave has none.
double harmonic(Wave wave, int k)
{
    switch (wave) {
    case Wave::Sine:
        return k == 1 ? 1.0 : 0.0;
    case Wave::Triangle:
        // Odd harmonics with alternating signs: 1, -1/9, 1/25 for k = 1, 3, 5.
        return k % 2 ? ((k / 2) % 2 ? -1.0 : 1.0) / (k * k) : 0.0;
    case Wave::Square:
        return k % 2 ? 1.0 / k : 0.0;
    case Wave::Saw:
        return 1.0 / k;
    case Wave::Bell:
        // tone() sums the bell's partials itself and does not ask for its harmonics.
        return 0.0;
    }
    return 0.0;
}

// A struck bar: partials off the harmonic series, the higher ones dying sooner.
constexpr double kBellRatio[] = {1.0, 2.76, 5.40, 8.93};
constexpr double kBellGain[] = {1.0, 0.45, 0.25, 0.12};

} // namespace

Synth::Synth(int sampleRate) : _rate(sampleRate) {}

double Synth::midiHz(double midi)
{
    // Pitch 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz. Fractions of a step work
    // too.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float* Synth::span(double start, double seconds)
{
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * _rate);
    // The extra sample covers the rounding down. The callers write at most count - 1 samples, so
    // they stay inside the stretch.
    const auto count = static_cast<std::size_t>(std::max(0.0, seconds) * _rate) + 1;
    if (_mix.size() < first + count)
        _mix.resize(first + count, 0.0f);
    // The pointer holds until the buffer next grows, so fetch it anew for each sound.
    return _mix.data() + first;
}

double Synth::level(const Envelope& e, double t, double held) const
{
    double gate;
    // An attack of 0 skips this branch, so there is no division by zero. After the attack, the
    // distance to the sustain level shrinks to 37 percent in each decay time.
    if (t < e.attack)
        gate = t / e.attack;
    else
        gate = e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / std::max(e.decay, 1e-4));
    if (t <= held)
        return gate;
    // The release starts from wherever the note had got to.
    const double atRelease =
        held < e.attack
            ? held / e.attack
            : e.sustain + (1.0 - e.sustain) * std::exp(-(held - e.attack) / std::max(e.decay, 1e-4));
    const double r = (t - held) / std::max(e.release, 1e-4);
    return r >= 1.0 ? 0.0 : atRelease * (1.0 - r);
}

void Synth::tone(double start, double duration, double hz, double gain, Wave wave, Envelope envelope,
                 double glideTo, double vibratoDepth, double vibratoHz)
{
    const double total = duration + envelope.release;
    float* out = span(start, total);
    const auto samples = static_cast<std::size_t>(total * _rate);
    const double nyquist = _rate / 2.0;
    // Adding up the phase sample by sample keeps the wave unbroken while glide and vibrato change
    // the frequency.
    double phase = 0.0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / _rate;
        double f = hz;
        // Equal times give equal ratios: from 180 to 520 Hz the halfway point is about 306 Hz. The
        // minimum holds the target pitch during the release.
        if (glideTo > 0 && duration > 0)
            f = hz * std::pow(glideTo / hz, std::min(t, duration) / duration);
        if (vibratoDepth > 0)
            f *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        // Never wrapped: the bell's partials are not whole multiples of it.
        phase += kTwoPi * f / _rate;

        double v = 0.0;
        if (wave == Wave::Bell) {
            for (int p = 0; p < 4; ++p)
                if (f * kBellRatio[p] < nyquist)
                    v += kBellGain[p] * std::exp(-t * (1.5 + 2.5 * p)) * std::sin(phase * kBellRatio[p]);
        } else {
            // Tested for each sample, because the frequency can move. At 44100 Hz a note of 2093
            // Hz keeps 10 harmonics, as the 11th would lie above 22050 Hz.
            for (int k = 1; k <= kMaxHarmonics && f * k < nyquist; ++k)
                if (double a = harmonic(wave, k); a != 0.0)
                    v += a * std::sin(phase * k);
        }
        out[i] += static_cast<float>(gain * level(envelope, t, duration) * v);
    }
}

void Synth::noise(double start, double duration, double gain, Envelope envelope, double fromHz, double toHz)
{
    const double total = duration + envelope.release;
    float* out = span(start, total);
    const auto samples = static_cast<std::size_t>(total * _rate);
    double low = 0.0;
    double high = 0.0;
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / _rate;
        // Relies on unsigned overflow wrapping round. The state lives on between calls, so two
        // bursts in one mix differ. The lowest 8 bits are dropped below, as they are the least
        // random in this kind of generator.
        _noiseState = _noiseState * 1664525u + 1013904223u;
        const double white =
            static_cast<double>(_noiseState >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // The sweep runs over the release too, unlike the glide in tone(). Both frequencies must
        // be above zero.
        const double centre = fromHz * std::pow(toHz / fromHz, std::min(t / std::max(total, 1e-6), 1.0));
        // Two one-pole low passes, an octave apart either side of the centre: their difference
        // is a soft band pass.
        const double aHigh = 1.0 - std::exp(-kTwoPi * std::min(centre * 2.0, _rate * 0.45) / _rate);
        const double aLow = 1.0 - std::exp(-kTwoPi * (centre * 0.5) / _rate);
        high += aHigh * (white - high);
        low += aLow * (white - low);
        out[i] += static_cast<float>(gain * 2.0 * level(envelope, t, duration) * (high - low));
    }
}

void Synth::setLength(double seconds)
{
    const auto samples = static_cast<std::size_t>(seconds * _rate);
    // A mix that is too short is filled up with silence.
    _mix.resize(samples, 0.0f);
    // At 44100 Hz the fade covers 220 samples, about 5 ms, and less if the mix is shorter. The
    // last sample becomes zero, so the end does not click.
    const std::size_t fade = std::min<std::size_t>(samples, static_cast<std::size_t>(_rate / 200));
    for (std::size_t i = 0; i < fade; ++i)
        _mix[samples - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

double Synth::lengthSeconds() const
{
    return static_cast<double>(_mix.size()) / _rate;
}

platform::Bytes Synth::wav(double peak) const
{
    float loudest = 0.0f;
    for (float v : _mix)
        loudest = std::max(loudest, std::abs(v));
    // A silent or empty mix has no peak to divide by and stays silent.
    const double scale = loudest > 0 ? peak / loudest : 0.0;

    const auto dataBytes = static_cast<std::uint32_t>(_mix.size() * 2);
    platform::Bytes out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The size leaves out the 8 bytes of this tag and of the number itself. One second at 44100 Hz
    // has 88200 data bytes, giving 88236 here.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1); // integer PCM
    putU16(out, 1); // mono
    putU32(out, static_cast<std::uint32_t>(_rate));
    putU32(out, static_cast<std::uint32_t>(_rate * 2));
    putU16(out, 2);
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    for (float v : _mix) {
        // Without the clamp, a peak above 1 would overflow 16 bits and wrap round into loud noise.
        const long s = std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767.0);
        putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    return out;
}

} // namespace soundsynth
