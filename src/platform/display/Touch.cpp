/*
 * Answers where a touch is, how far it moved and whether it is on a given object, working from two
 * stored stage positions and a weak target. Positions are converted to an object's space on each
 * request, so the results follow the object's current placement.
 */
#include "platform/display/Touch.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform::display {

namespace {
Point toSpace(const DisplayObject* space, double x, double y)
{
    return space ? space->globalToLocal({x, y}) : Point{x, y};
}
} // namespace

Point Touch::getLocation(const DisplayObject* space) const
{
    return toSpace(space, _globalX, _globalY);
}

Point Touch::getPreviousLocation(const DisplayObject* space) const
{
    return toSpace(space, _previousGlobalX, _previousGlobalY);
}

Point Touch::getMovement(const DisplayObject* space) const
{
    // Both points go through the same conversion; in stage space, going from (100, 100) to (110,
    // 105) gives (10, 5).
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const
{
    // The lock keeps the target alive during the test; a destroyed target touches nothing.
    const auto target = _target.lock();
    if (!target || !object)
        return false;
    if (target.get() == object)
        return true;
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(object);
    return container && container->contains(target.get());
}

void Touch::setPosition(double globalX, double globalY)
{
    // The old position must be saved before it is overwritten. Setting the same point twice makes
    // the movement zero.
    _previousGlobalX = _globalX;
    _previousGlobalY = _globalY;
    _globalX = globalX;
    _globalY = globalY;
}

} // namespace platform::display
