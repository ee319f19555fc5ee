#pragma once

#include "platform/display/Touch.hpp"

#include <deque>
#include <memory>
#include <vector>

namespace platform::display {

class DisplayObject;
class Stage;

// Turns pointer input into touch events. Input is queued (stage points, with a touch id per
// finger; the mouse is one id) and delivered on the next advanceTime: a touch that begins or
// hovers finds its target by hit test (the topmost visible, touchable object under it); moves
// and the end go to the target it began on, wherever the finger is. Each target of a changed
// touch gets one "touch" event that bubbles to its ancestors. Two events of one id in the same
// frame are delivered one after the other.
//
// While the stage's touchable flag is false (the global lock) touches are still followed but
// nothing is delivered.
class TouchProcessor {
public:
    static constexpr double kMultitapTime = 0.3;
    static constexpr double kMultitapDistance = 25;

    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void enqueue(int touchId, TouchPhase phase, double globalX, double globalY);
    void advanceTime(double seconds);

    const std::vector<std::shared_ptr<Touch>>& currentTouches() const { return _current; }
    std::size_t queued() const { return _queue.size(); }

private:
    struct Input {
        int id;
        TouchPhase phase;
        double x;
        double y;
    };
    struct Tap {
        double x;
        double y;
        double time;
        int count;
    };

    void processRound(const std::vector<Input>& round);
    void update(const Input& input, std::vector<std::shared_ptr<DisplayObject>>& extraTargets);
    std::shared_ptr<Touch> find(int id) const;
    std::shared_ptr<DisplayObject> hitTest(double x, double y) const;
    int countTap(double x, double y, double now);

    Stage& _stage;
    std::deque<Input> _queue;
    std::vector<std::shared_ptr<Touch>> _current;
    std::vector<Tap> _lastTaps;
};

} // namespace platform::display
