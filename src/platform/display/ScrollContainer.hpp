#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace platform::display {

// A horizontally scrolling view of its items: the items sit in an inner layer that a drag moves,
// clipped to the container's own width and height. A drag that went further than the threshold
// keeps its release from the items, so it never counts as a tap on one of them. Every change of
// the position, by drag or by a set, sends "scroll".
class ScrollContainer : public Sprite {
public:
    static constexpr const char* SCROLL = "scroll";
    // Stage pixels a finger must move before a press becomes a drag.
    static constexpr double DRAG_THRESHOLD = 12;

    ScrollContainer(double width, double height);

    double viewWidth() const { return _width; }
    double viewHeight() const { return _height; }

    // Puts a child into the scrolled layer.
    void addItem(const std::shared_ptr<DisplayObject>& item);
    const std::shared_ptr<Sprite>& viewPort() const { return _viewPort; }

    double horizontalScrollPosition() const { return _position; }
    // Clamped to [0, maxHorizontalScrollPosition()].
    void setHorizontalScrollPosition(double position);
    // How far the items reach past the container's right edge, 0 when they fit.
    double maxHorizontalScrollPosition() const;

    // A press anywhere inside the container takes it, between the items too.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;

private:
    void onTouch(Event& event);

    double _width;
    double _height;
    double _position = 0;
    std::shared_ptr<Sprite> _viewPort;
    ListenerHandle _touching;
    ListenerHandle _touchingSelf;
    int _touchId = -1;
    double _startX = 0;
    double _startPosition = 0;
    bool _dragging = false;
};

} // namespace platform::display
