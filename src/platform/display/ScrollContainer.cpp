/*
 * Scrolls a layer of items along one axis by moving that layer behind a fixed clip. Touches reach
 * onTouch through two listeners, one capturing and one at the target; it follows one finger from
 * press to release and turns its travel into a position. Drags and setters both end in
 * setPosition, which clamps, moves the layer and sends the scroll event.
 */
#include "platform/display/ScrollContainer.hpp"

#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

ScrollContainer::ScrollContainer(double width, double height, bool vertical)
    : _vertical(vertical), _width(std::max(width, 0.0)), _height(std::max(height, 0.0)), _viewPort(std::make_shared<Sprite>())
{
    setClipRect(Rectangle{0, 0, _width, _height});
    addChild(_viewPort);
    // In the capture phase the container sees a touch before the item under the finger does;
    // at the target, a touch between the items.
    _touching = listen(TouchEvent::TOUCH, [this](Event& event) { onTouch(event); }, true);
    _touchingSelf = listen(TouchEvent::TOUCH, [this](Event& event) {
        if (event.eventPhase() == EventPhase::AtTarget)
            onTouch(event);
    });
}

void ScrollContainer::addItem(const std::shared_ptr<DisplayObject>& item)
{
    if (item)
        _viewPort->addChild(item);
}

double ScrollContainer::maxPosition() const
{
    if (_viewPort->numChildren() == 0)
        return 0;
    // Measured in the layer's own space, so the current scroll offset does not change the result:
    // items ending at 500 in a view of 300 give 200.
    const Rectangle bounds = _viewPort->getBounds(_viewPort.get());
    return std::max(0.0, _vertical ? bounds.bottom() - _height : bounds.right() - _width);
}

double ScrollContainer::maxHorizontalScrollPosition() const
{
    return _vertical ? 0 : maxPosition();
}

double ScrollContainer::maxVerticalScrollPosition() const
{
    return _vertical ? maxPosition() : 0;
}

void ScrollContainer::setHorizontalScrollPosition(double position)
{
    if (!_vertical)
        setPosition(position);
}

void ScrollContainer::setVerticalScrollPosition(double position)
{
    if (_vertical)
        setPosition(position);
}

void ScrollContainer::setPosition(double position)
{
    const double clamped = std::clamp(position, 0.0, maxPosition());
    // An unchanged position, such as a drag pushing on past the end, moves nothing and sends no
    // event.
    if (clamped == _position)
        return;
    _position = clamped;
    if (_vertical)
        _viewPort->setY(-_position);
    else
        _viewPort->setX(-_position);
    Event scroll(SCROLL);
    dispatchEvent(scroll);
}

DisplayObject* ScrollContainer::hitTest(const Point& localPoint, bool forTouch)
{
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    if (!Rectangle{0, 0, _width, _height}.containsPoint(localPoint))
        return nullptr;
    if (DisplayObject* item = Sprite::hitTest(localPoint, forTouch))
        return item;
    return this;
}

void ScrollContainer::onTouch(Event& event)
{
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent)
        return;
    // A second finger does not take over: its press is ignored while the first is still held.
    if (auto began = touchEvent->getTouch(this, TouchPhase::Began); began && _touchId < 0) {
        _touchId = began->id();
        _start = _vertical ? began->globalY() : began->globalX();
        _startPosition = _position;
        _dragging = false;
        return;
    }
    if (_touchId < 0)
        return;
    if (auto moved = touchEvent->getTouch(this, TouchPhase::Moved, _touchId)) {
        const double delta = (_vertical ? moved->globalY() : moved->globalX()) - _start;
        if (!_dragging && std::abs(delta) >= DRAG_THRESHOLD)
            _dragging = true;
        if (_dragging) {
            // Stage pixels into the container's own units.
            const auto matrix = getTransformationMatrix(nullptr);
            const double scale = std::abs(_vertical ? matrix.d : matrix.a);
            // Reckoned from the press, not from the previous move, so clamping on the way leaves
            // no drift. From position 50, a finger moving 40 pixels up at scale 2 gives 50 + 20 =
            // 70.
            setPosition(_startPosition - delta / (scale > 0 ? scale : 1));
        }
        return;
    }
    if (touchEvent->getTouch(this, TouchPhase::Ended, _touchId)) {
        // Freed before the drag test, so a plain tap also lets the next press be followed.
        _touchId = -1;
        if (_dragging) {
            _dragging = false;
            event.stopPropagation();
        }
    }
}

} // namespace platform::display
