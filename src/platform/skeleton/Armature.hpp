#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Result.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/AnimationState.hpp"
#include "platform/skeleton/Bone.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::skeleton {

class ArmatureDisplay;
class WorldClock;

// A skeleton built for display: its bones, a sprite that draws their pictures, and the animation
// it plays. It moves only when advanced (by the world clock while its figure plays); the pose
// of an advance shows at the next draw. Raises AnimationEvent::COMPLETE when an animation ends
// its last play; a listener may start another animation, take the armature off the clock or
// dispose it.
class Armature : public EventDispatcher, public std::enable_shared_from_this<Armature> {
    struct Key {
        explicit Key() = default;
    };

public:
    // Use ArmatureFactory::buildArmature. Pictures the atlas lacks are warned about and draw
    // nothing; the animations are those of `animations` (the skeleton's own, or another's).
    static std::shared_ptr<Armature> create(std::string name, std::shared_ptr<const SkeletonData> skeleton,
                                            const display::TextureAtlas& atlas,
                                            std::shared_ptr<const SkeletonData> animations);
    Armature(Key, std::string name, std::shared_ptr<const SkeletonData> skeleton,
             const display::TextureAtlas& atlas, std::shared_ptr<const SkeletonData> animations);
    ~Armature() override;

    const std::string& name() const { return _name; }
    // Add it to the stage; scale, hide or snapshot it like any sprite.
    std::shared_ptr<display::Sprite> display() const;

    // Parents before their children.
    const std::vector<std::shared_ptr<Bone>>& bones() const { return _bones; }
    // Null when there is none of that name.
    std::shared_ptr<Bone> getBone(std::string_view name) const;

    std::vector<std::string> animationNames() const;
    bool hasAnimation(std::string_view name) const;

    // Starts the animation: -1 (or NaN) for the fade-in, the length of one play and the loop
    // count take the animation's own; fade-in 0 switches at once, a length stretches one play
    // to that many seconds, n loops play n times and then complete (0: for ever). It shows from
    // the next advance. An unknown name changes nothing and fails.
    Status gotoAndPlay(std::string_view name, double fadeInSeconds = -1, double durationSeconds = -1,
                       double loopCount = -1);
    // The animation started last; "" and null before the first.
    const std::string& lastAnimationName() const;
    const AnimationState* lastAnimationState() const { return _state ? &*_state : nullptr; }
    // An animation was started and has not completed.
    bool isPlaying() const { return _state && _state->isPlaying(); }
    bool isComplete() const { return _state && _state->isComplete(); }

    // Moves the animation on by the seconds and poses the bones.
    void advanceTime(double seconds);

    // The world clock that advances it; null when none does.
    WorldClock* clock() const { return _clock; }

    // Takes it off its clock and its display off the display list, disposing the display (the
    // atlas' textures stay). Nothing moves or starts afterwards.
    void dispose();
    bool disposed() const { return _disposed; }

    // Brings the bones' world transforms and the pictures up to date after a change.
    void validate();

private:
    friend class Bone;
    friend class WorldClock;

    // Per bone of the armature: its timeline in the animation playing, and its slot's, or null.
    struct Binding {
        std::vector<const BoneTimeline*> bones;
        std::vector<const SlotTimeline*> slots;
    };

    void invalidatePose() { _poseDirty = true; }
    void evaluatePose();
    // Gives a bone without a slot one, drawn above the others.
    void addSlotNode(Bone& bone);

    std::string _name;
    std::shared_ptr<const SkeletonData> _skeleton;
    std::shared_ptr<const SkeletonData> _animations;
    std::shared_ptr<ArmatureDisplay> _display;
    std::vector<std::shared_ptr<Bone>> _bones;
    std::vector<int> _parents;
    std::map<std::string, int, std::less<>> _boneByName;
    // Slot name to the index of its bone.
    std::map<std::string, int, std::less<>> _slotByName;

    std::optional<AnimationState> _state;
    Binding _binding;
    std::string _lastName;
    // The pose the running fade-in starts from.
    std::vector<BoneTransform> _fadeFrom;

    WorldClock* _clock = nullptr;
    bool _poseDirty = true;
    bool _disposed = false;
};

} // namespace platform::skeleton
