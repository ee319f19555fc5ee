#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The time the game sees. Everything asks the installed clock (clock()), so a test can swap in
// a ManualClock and step time exactly; nothing in the game reads the system time directly.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the application started (monotonic).
    virtual double sinceStartMs() const = 0;
    // Milliseconds since the Unix epoch (wall clock).
    virtual double wallMs() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double sinceStartMs() const override;
    double wallMs() const override;

private:
    std::int64_t _startNs;
};

// Time that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallStartMs = 1'700'000'000'000.0) : _wallStartMs(wallStartMs) {}
    double sinceStartMs() const override { return _elapsedMs; }
    double wallMs() const override { return _wallStartMs + _elapsedMs; }
    void advance(double seconds) { _elapsedMs += seconds * 1000.0; }
    void advanceMs(double ms) { _elapsedMs += ms; }

private:
    double _wallStartMs;
    double _elapsedMs = 0;
};

// The installed clock; the system clock unless a test installed another.
Clock& clock();
// Installs a clock (not owned; it must outlive its use); nullptr goes back to the system clock.
void installClock(Clock* clock);

// The one source of chance: uniform in [0, 1). Seedable, or scripted by a test.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    double next() override;

private:
    std::uint64_t _state;
};

// Hands out the given values in turn, then starts over.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    double next() override;

private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

// The installed random source; a seeded one from the system's entropy unless a test installed another.
Random& random();
void installRandom(Random* random);

} // namespace platform
