#pragma once

#include "platform/core/Result.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/skeleton/BoneTransform.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::skeleton {

struct BoneData {
    std::string name;
    // Index of the parent in the skeleton's bones (always before this one); -1 for a root.
    int parent = -1;
    double length = 0;
    BoneTransform rest;
};

struct DisplayData {
    std::string image;
    double pivotX = 0;
    double pivotY = 0;
};

struct SlotData {
    std::string name;
    int bone = -1;
    int z = 0;
    // Shown at rest; -1 for none.
    int displayIndex = 0;
    std::vector<DisplayData> displays;
};

struct BoneFrame {
    double time = 0;
    BoneTransform offset;
    // Towards the next frame; null is linear.
    display::Transitions::Curve ease = nullptr;
};

struct SlotFrame {
    double time = 0;
    // -1 for none.
    int display = 0;
};

// Frames sorted by time, never empty.
struct BoneTimeline {
    std::string bone;
    std::vector<BoneFrame> frames;
};

struct SlotTimeline {
    std::string slot;
    std::vector<SlotFrame> frames;
};

struct AnimationData {
    std::string name;
    double duration = 0;
    // Plays before it completes; 0 for ever.
    int loopCount = 1;
    double fadeIn = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

// One armature as read from a skeleton document (the format is in FORMAT.md). Immutable once
// read; armatures built from it share it.
class SkeletonData {
public:
    static constexpr std::size_t kMaxBones = 1024;
    static constexpr std::size_t kMaxSlots = 1024;
    static constexpr std::size_t kMaxDisplaysPerSlot = 64;
    static constexpr std::size_t kMaxAnimations = 512;
    static constexpr std::size_t kMaxKeyFrames = 262144;

    // The document comes from a downloaded pack: faults in its items are logged and skipped,
    // a document that is not a skeleton or is over the caps is a failure.
    static Result<std::shared_ptr<const SkeletonData>> fromXml(const xml::XmlDocument& document);
    static Result<std::shared_ptr<const SkeletonData>> parse(std::string_view text);

    // The armature's name.
    const std::string& name() const { return _name; }
    // Parents before their children.
    const std::vector<BoneData>& bones() const { return _bones; }
    // In draw order, the bottom one first.
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<AnimationData>& animations() const { return _animations; }

    // -1 when there is none of that name.
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    const AnimationData* getAnimation(std::string_view name) const;
    // The first slot picture of that image; null when no slot shows it.
    const DisplayData* findDisplay(std::string_view image) const;

private:
    friend class SkeletonReader;

    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<AnimationData> _animations;
};

} // namespace platform::skeleton
