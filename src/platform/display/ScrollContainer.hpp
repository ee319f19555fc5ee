#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace platform::display {

// A scrolling view of its items, sideways or (made vertical) up and down: the items sit in an
// inner layer that a drag along the axis moves, clipped to the container's own width and height. A drag that went further than the threshold
// keeps its release from the items, so it never counts as a tap on one of them. Every change of
// the position, by drag or by a set, sends "scroll".
class ScrollContainer : public Sprite {
public:
    static constexpr const char* SCROLL = "scroll";
    // Stage pixels a finger must move before a press becomes a drag.
    static constexpr double DRAG_THRESHOLD = 12;

    ScrollContainer(double width, double height, bool vertical = false);

    bool vertical() const { return _vertical; }

    double viewWidth() const { return _width; }
    double viewHeight() const { return _height; }

    // Puts a child into the scrolled layer.
    void addItem(const std::shared_ptr<DisplayObject>& item);
    const std::shared_ptr<Sprite>& viewPort() const { return _viewPort; }

    // Along the other axis the position stays 0.
    double horizontalScrollPosition() const { return _vertical ? 0 : _position; }
    // Clamped to [0, maxHorizontalScrollPosition()].
    void setHorizontalScrollPosition(double position);
    // How far the items reach past the container's right edge, 0 when they fit or it is vertical.
    double maxHorizontalScrollPosition() const;

    double verticalScrollPosition() const { return _vertical ? _position : 0; }
    // Clamped to [0, maxVerticalScrollPosition()].
    void setVerticalScrollPosition(double position);
    // How far the items reach past the container's bottom edge, 0 when they fit or it is sideways.
    double maxVerticalScrollPosition() const;

    // A press anywhere inside the container takes it, between the items too.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;

private:
    void onTouch(Event& event);
    double maxPosition() const;
    void setPosition(double position);

    bool _vertical;
    double _width;
    double _height;
    double _position = 0;
    std::shared_ptr<Sprite> _viewPort;
    ListenerHandle _touching;
    ListenerHandle _touchingSelf;
    int _touchId = -1;
    double _start = 0;
    double _startPosition = 0;
    bool _dragging = false;
};

} // namespace platform::display
