/*
 * Copying goes through the constructor that takes only type and flags, so a copy starts with the
 * dispatch members at their defaults, while the dispatcher saves and restores those members as one
 * DispatchState.
 */
#include "platform/core/Event.hpp"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable)
{
}

Event::Event(const Event& other) : Event(other._type, other._bubbles, other._cancelable) {}

Event& Event::operator=(const Event& other)
{
    // Without this check, assigning an event to itself would wipe the state of a dispatch in
    // progress.
    if (this != &other) {
        _type = other._type;
        _bubbles = other._bubbles;
        _cancelable = other._cancelable;
        setDispatchState({});
    }
    return *this;
}

std::shared_ptr<Event> Event::clone() const
{
    return std::make_shared<Event>(*this);
}

Event::DispatchState Event::dispatchState() const
{
    return {_target, _currentTarget, _phase, _stopped, _stoppedImmediately, _defaultPrevented};
}

void Event::setDispatchState(const DispatchState& state)
{
    _target = state.target;
    _currentTarget = state.currentTarget;
    _phase = state.phase;
    _stopped = state.stopped;
    _stoppedImmediately = state.stoppedImmediately;
    _defaultPrevented = state.defaultPrevented;
}

} // namespace platform
