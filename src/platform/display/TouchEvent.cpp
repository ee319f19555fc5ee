/*
 * Carries a list of touches and filters it by target, phase and id through Touch::isTouching. The
 * list holds shared pointers, so an event kept for later shows the touches' newer state, not the
 * state at dispatch.
 */
#include "platform/display/TouchEvent.hpp"

namespace platform::display {

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches, double timestamp)
    : Event(TOUCH, true), _touches(std::move(touches)), _timestamp(timestamp)
{
}

std::vector<std::shared_ptr<Touch>> TouchEvent::getTouches(const DisplayObject* target,
                                                           std::optional<TouchPhase> phase) const
{
    std::vector<std::shared_ptr<Touch>> out;
    // A null target matches no touch, so the result is then empty.
    for (const auto& touch : _touches)
        if ((!phase || touch->phase() == *phase) && touch->isTouching(target))
            out.push_back(touch);
    return out;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase,
                                            int id) const
{
    // The first match in list order wins; a negative id accepts any touch.
    for (const auto& touch : _touches)
        if ((!phase || touch->phase() == *phase) && (id < 0 || touch->id() == id) &&
            touch->isTouching(target))
            return touch;
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const
{
    // Counts touches in any phase, hovering and ended ones included.
    return getTouch(target) != nullptr;
}

std::shared_ptr<Event> TouchEvent::clone() const
{
    // The copy has its own list but shares the Touch objects.
    return std::make_shared<TouchEvent>(*this);
}

} // namespace platform::display
