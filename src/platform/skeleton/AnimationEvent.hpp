#pragma once

#include "platform/core/Event.hpp"

#include <memory>
#include <string>

namespace platform::skeleton {

class Armature;

// Sent by an armature when an animation has ended its last play.
class AnimationEvent : public Event {
public:
    static constexpr const char* COMPLETE = "complete";

    AnimationEvent(std::string type, Armature* armature, std::string animationName);

    // The armature that played it; it may be gone once the dispatch is over.
    Armature* armature() const { return _armature; }
    const std::string& animationName() const { return _animationName; }

    std::shared_ptr<Event> clone() const override;

private:
    Armature* _armature;
    std::string _animationName;
};

} // namespace platform::skeleton
