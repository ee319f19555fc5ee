/*
 * Builds bones and picture nodes from skeleton data, plays one animation on them and turns the
 * result into world transforms. evaluatePose writes each bone's animated offset and picture index;
 * validate then combines rest pose, offset and bone scale into matrices and places the nodes.
 * _poseDirty links the two, so repeated changes cost one recalculation at the next validate.
 * Bones, parents, bindings and fade poses share one index, and gotoAndPlay must fill the state and
 * bindings before evaluatePose reads them.
 */
#include "platform/skeleton/Armature.hpp"

#include "platform/core/Logger.hpp"
#include "platform/skeleton/AnimationEvent.hpp"
#include "platform/skeleton/ArmatureDisplay.hpp"
#include "platform/skeleton/WorldClock.hpp"

namespace platform::skeleton {

namespace {
// Building many figures from one broken pack should not flood the log.
constexpr int kMaxBuildWarnings = 30;
} // namespace

std::shared_ptr<Armature> Armature::create(std::string name, std::shared_ptr<const SkeletonData> skeleton,
                                           const display::TextureAtlas& atlas,
                                           std::shared_ptr<const SkeletonData> animations)
{
    // make_shared needs a public constructor; the private Key still keeps outside code from
    // calling it, so armatures are owned by a shared_ptr, which weak_from_this in advanceTime
    // relies on.
    return std::make_shared<Armature>(Key{}, std::move(name), std::move(skeleton), atlas,
                                      std::move(animations));
}

// _animations falls back to _skeleton, which must therefore be declared, and so initialised,
// first.
Armature::Armature(Key, std::string name, std::shared_ptr<const SkeletonData> skeleton,
                   const display::TextureAtlas& atlas, std::shared_ptr<const SkeletonData> animations)
    : _name(std::move(name)), _skeleton(std::move(skeleton)),
      _animations(animations ? std::move(animations) : _skeleton)
{
    _display = std::make_shared<ArmatureDisplay>(this);
    _display->setName(_name);

    const auto& bones = _skeleton->bones();
    _bones.reserve(bones.size());
    _parents.reserve(bones.size());
    for (const BoneData& data : bones) {
        // A parent index must point to a bone already built, so the data has to list parents
        // first; a negative index marks a root.
        std::shared_ptr<Bone> parent =
            data.parent >= 0 ? _bones[static_cast<std::size_t>(data.parent)] : nullptr;
        _bones.push_back(std::make_shared<Bone>(Bone::Key{}, this, data, std::move(parent)));
        _parents.push_back(data.parent);
        _boneByName.emplace(data.name, static_cast<int>(_bones.size() - 1));
    }

    int warnings = 0;
    for (const SlotData& slot : _skeleton->slots()) {
        std::vector<std::shared_ptr<display::Image>> images;
        images.reserve(slot.displays.size());
        for (const DisplayData& d : slot.displays) {
            std::shared_ptr<display::Texture> texture = d.image.empty() ? nullptr : atlas.getTexture(d.image);
            if (!texture) {
                // The count goes on past the limit for the closing summary: 34 missing images log
                // 30 warnings and then "4 more".
                if (!d.image.empty() && ++warnings <= kMaxBuildWarnings)
                    logWarning("Armature '" + _name + "': slot '" + slot.name +
                               "': the atlas has no image '" + d.image + "'; it shows nothing there");
                // The null keeps later pictures at their own index, which displayIndex and the
                // slot timelines refer to.
                images.push_back(nullptr);
                continue;
            }
            auto image = std::make_shared<display::Image>(std::move(texture));
            image->setPivotX(d.pivotX);
            image->setPivotY(d.pivotY);
            images.push_back(std::move(image));
        }
        Bone& bone = *_bones[static_cast<std::size_t>(slot.bone)];
        bone.attachSlot(slot.name, std::move(images), slot.displayIndex);
        _slotByName.emplace(slot.name, slot.bone);
        _display->addChild(bone._node);
    }
    if (warnings > kMaxBuildWarnings)
        logWarning("Armature '" + _name + "': " + std::to_string(warnings - kMaxBuildWarnings) +
                   " more missing images not shown");
    // _poseDirty starts out true, so this places the nodes in the rest pose before any animation
    // runs.
    validate();
}

Armature::~Armature()
{
    if (_clock)
        _clock->remove(this);
    // The display and the bones are handed out as shared pointers and may outlive the armature, so
    // their raw back pointers are cleared.
    _display->_armature = nullptr;
    for (const auto& bone : _bones)
        bone->_armature = nullptr;
}

std::shared_ptr<display::Sprite> Armature::display() const
{
    return _display;
}

std::shared_ptr<Bone> Armature::getBone(std::string_view name) const
{
    const auto found = _boneByName.find(name);
    return found == _boneByName.end() ? nullptr : _bones[static_cast<std::size_t>(found->second)];
}

std::vector<std::string> Armature::animationNames() const
{
    std::vector<std::string> names;
    for (const AnimationData& a : _animations->animations())
        names.push_back(a.name);
    return names;
}

bool Armature::hasAnimation(std::string_view name) const
{
    return _animations->getAnimation(name) != nullptr;
}

Status Armature::gotoAndPlay(std::string_view name, double fadeInSeconds, double durationSeconds,
                             double loopCount)
{
    if (_disposed)
        return Status::failure("Armature '" + _name + "' is disposed");
    const AnimationData* animation = _animations->getAnimation(name);
    if (!animation) {
        logWarning("Armature '" + _name + "': no animation named '" + std::string(name) + "'");
        return Status::failure("Armature '" + _name + "': no animation named '" + std::string(name) + "'");
    }
    AnimationState next(*animation, fadeInSeconds, durationSeconds, loopCount);
    if (next.fadeInTime() > 0) {
        // _animated holds the offsets last evaluated, so an animation started in mid-fade
        // continues from the blended pose on show. Without a fade-in the weight is 1 and _fadeFrom
        // is not read.
        _fadeFrom.resize(_bones.size());
        for (std::size_t i = 0; i < _bones.size(); ++i)
            _fadeFrom[i] = _bones[i]->_animated;
    }
    _state.emplace(next);
    _lastName = animation->name;

    // Timelines by name: the animation may come from another skeleton.
    _binding.bones.assign(_bones.size(), nullptr);
    _binding.slots.assign(_bones.size(), nullptr);
    // The stored pointers lead into _animations, which the armature keeps alive. Timelines for
    // unknown bones are skipped; of two for one bone, the later wins.
    for (const BoneTimeline& timeline : animation->bones)
        if (const auto found = _boneByName.find(timeline.bone); found != _boneByName.end())
            _binding.bones[static_cast<std::size_t>(found->second)] = &timeline;
    for (const SlotTimeline& timeline : animation->slots)
        if (const auto found = _slotByName.find(timeline.slot); found != _slotByName.end())
            _binding.slots[static_cast<std::size_t>(found->second)] = &timeline;
    return {};
}

const std::string& Armature::lastAnimationName() const
{
    return _lastName;
}

void Armature::evaluatePose()
{
    const double time = _state->time();
    const double weight = _state->fadeWeight();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = *_bones[i];
        const BoneTimeline* timeline = _binding.bones[i];
        BoneTransform offset = timeline ? AnimationState::sample(*timeline, time) : BoneTransform{};
        // With a fade-in of 0.4 seconds and 0.1 elapsed the weight is 0.25, so the pose is still
        // mostly _fadeFrom.
        if (weight < 1)
            offset = BoneTransform::lerp(_fadeFrom[i], offset, weight);
        bone._animated = offset;
        if (bone._node) {
            const SlotTimeline* slot = _binding.slots[i];
            // Pictures switch at once, even during a fade. Without a slot timeline the rest
            // picture returns, so none is left over from the previous animation.
            bone.setDisplayIndex(slot ? AnimationState::sample(*slot, time) : bone._restDisplay);
        }
    }
    _poseDirty = true;
}

void Armature::advanceTime(double seconds)
{
    if (_disposed)
        return;
    // The last pose stays after completion, but changes made to bones since then still have to be
    // placed.
    if (!_state || _state->isComplete()) {
        validate();
        return;
    }
    const bool completed = _state->advance(seconds);
    evaluatePose();
    validate();
    // Uses the result saved before dispatch, with the final pose already placed; a listener may
    // replace _state by starting another animation.
    if (completed) {
        // A listener may let go of the last owner.
        const std::shared_ptr<Armature> keep = weak_from_this().lock();
        AnimationEvent event(AnimationEvent::COMPLETE, this, _state->name());
        dispatchEvent(event);
    }
}

void Armature::validate()
{
    if (!_poseDirty)
        return;
    _poseDirty = false;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = *_bones[i];
        const BoneTransform& rest = bone._rest;
        const BoneTransform& anim = bone._animated;
        // Offsets and rotations add, scales multiply: a rest scale of 2, an animated 0.5 and a
        // bone scale of 3 give 3.
        display::Matrix local = display::Matrix::fromTransform(
            rest.x + anim.x, rest.y + anim.y, rest.scaleX * anim.scaleX * bone._scaleX,
            rest.scaleY * anim.scaleY * bone._scaleY, rest.rotation + anim.rotation);
        // The parent's _world was computed earlier in this same pass, because parents come first;
        // another order would use last pass's matrix.
        if (_parents[i] >= 0)
            local.concat(_bones[static_cast<std::size_t>(_parents[i])]->_world);
        bone._world = local;
        bone.place();
    }
}

// The new slot is not entered in _slotByName, so no slot timeline drives it and evaluatePose keeps
// it at rest index 0.
void Armature::addSlotNode(Bone& bone)
{
    bone.attachSlot(bone._name, {}, 0);
    _display->addChild(bone._node);
}

void Armature::dispose()
{
    if (_disposed)
        return;
    // Set before the teardown, so a nested call to dispose returns at once.
    _disposed = true;
    if (_clock)
        _clock->remove(this);
    _display->_armature = nullptr;
    _display->removeFromParent();
    _display->dispose();
}

} // namespace platform::skeleton
