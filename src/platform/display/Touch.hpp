#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/TouchPhase.hpp"

#include <memory>

namespace platform::display {

class DisplayObject;

// One finger (or the mouse) on the stage. Positions are stage points; the timestamp is the
// installed clock's seconds since start. The target is the object the touch began on (for a
// hover, the one under it); it is held weakly.
class Touch {
public:
    explicit Touch(int id) : _id(id) {}

    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    double globalX() const { return _globalX; }
    double globalY() const { return _globalY; }
    double previousGlobalX() const { return _previousGlobalX; }
    double previousGlobalY() const { return _previousGlobalY; }
    double timestamp() const { return _timestamp; }
    // 1 for a single tap, 2 for the second of a quick double tap, ...
    int tapCount() const { return _tapCount; }
    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }

    // Positions in an object's space (null: the stage's).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    Point getMovement(const DisplayObject* space) const;
    // Whether the target is the object or inside it.
    bool isTouching(const DisplayObject* object) const;

    void setPhase(TouchPhase phase) { _phase = phase; }
    // Keeps the previous position.
    void setPosition(double globalX, double globalY);
    void setTimestamp(double seconds) { _timestamp = seconds; }
    void setTapCount(int count) { _tapCount = count; }
    void setTarget(const std::shared_ptr<DisplayObject>& target) { _target = target; }

private:
    int _id;
    TouchPhase _phase = TouchPhase::Began;
    double _globalX = 0;
    double _globalY = 0;
    double _previousGlobalX = 0;
    double _previousGlobalY = 0;
    double _timestamp = 0;
    int _tapCount = 0;
    std::weak_ptr<DisplayObject> _target;
};

} // namespace platform::display
