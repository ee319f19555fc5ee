/*
 * Builds the event and clones it by copying; a clone points to the same armature, which the event
 * does not own.
 */
#include "platform/skeleton/AnimationEvent.hpp"

namespace platform::skeleton {

AnimationEvent::AnimationEvent(std::string type, Armature* armature, std::string animationName)
    : Event(std::move(type)), _armature(armature), _animationName(std::move(animationName))
{
}

std::shared_ptr<Event> AnimationEvent::clone() const
{
    return std::make_shared<AnimationEvent>(*this);
}

} // namespace platform::skeleton
