/*
 * Supplies time and chance through two replaceable sources. clock() and random() return the
 * installed object, or a built-in one when the pointer is null. Neither pointer is owned, so an
 * installed source must be uninstalled before it is destroyed.
 */
#include "platform/core/Clock.hpp"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Clock* gClock = nullptr;
Random* gRandom = nullptr;

} // namespace

SystemClock::SystemClock() : _startNs(steadyNs()) {}

double SystemClock::sinceStartMs() const { return static_cast<double>(steadyNs() - _startNs) / 1e6; }

double SystemClock::wallMs() const
{
    // Counted in microseconds and then divided, which keeps fractions of a millisecond.
    return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count()) /
           1000.0;
}

Clock& clock()
{
    // Built on the first call, which also fixes the zero point of its sinceStartMs().
    static SystemClock systemClock;
    return gClock ? *gClock : systemClock;
}

void installClock(Clock* c) { gClock = c; }

SeededRandom::SeededRandom(std::uint64_t seed) : _state(seed) {}

double SeededRandom::next()
{
    // splitmix64: small, fast, good enough for game chance.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // result stays below 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double ScriptedRandom::next()
{
    // An empty list would otherwise be indexed, and the modulo would divide by zero.
    if (_values.empty())
        return 0;
    double v = _values[_next];
    _next = (_next + 1) % _values.size();
    return v;
}

Random& random()
{
    static SeededRandom systemRandom(std::random_device{}() ^ (static_cast<std::uint64_t>(steadyNs()) << 1));
    return gRandom ? *gRandom : systemRandom;
}

void installRandom(Random* r) { gRandom = r; }

} // namespace platform
