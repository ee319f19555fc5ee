#pragma once

#include "platform/display/IAnimatable.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace platform::skeleton {

class Armature;

// The clock every skeletal figure moves on. The frame listeners of the playing figures advance
// it with advanceTime(-1): it measures the real time since its last advance on the installed
// clock itself, so however many figures call it in one frame, it moves once by the frame's time
// (the first caller); calls less than a millisecond after the last advance do nothing. The step is multiplied by the time
// scale, which the race replay sets every frame. It is also an IAnimatable, so a juggler could
// drive it instead; drive it one way only.
//
// Armatures are advanced in the order they were added. A completion listener may add or remove
// armatures (itself included) or advance the clock again.
class WorldClock : public display::IAnimatable {
public:
    WorldClock() = default;
    ~WorldClock() override;

    // The one clock of the game.
    static WorldClock& clock();

    // Adding it again changes nothing; an armature on another clock moves here.
    void add(const std::shared_ptr<Armature>& armature);
    void remove(const Armature* armature);
    bool contains(const Armature* armature) const;
    void clear();
    std::size_t size() const { return _armatures.size(); }

    double timeScale() const { return _timeScale; }
    // Negative or not finite is taken as 0 (everything stands still).
    void setTimeScale(double scale);

    // The scaled seconds advanced so far.
    double time() const { return _time; }

    // Moves every armature on by the seconds times the time scale; a negative or NaN value
    // takes the real time since the last advance (nothing on the first one).
    void advanceTime(double seconds) override;

    // Empty, scale 1, no time measured yet: for tests.
    void reset();

private:
    struct Entry {
        std::weak_ptr<Armature> armature;
        Armature* raw = nullptr;
    };

    std::vector<Entry> _armatures;
    double _timeScale = 1;
    double _time = 0;
    // No two frames come closer than this (the loop runs at most 1,000 a second).
    static constexpr double kSameFrameMs = 1.0;
    std::optional<double> _lastAdvanceMs;
};

} // namespace platform::skeleton
