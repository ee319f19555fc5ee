#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/AnimationEvent.hpp"
#include "platform/skeleton/Armature.hpp"
#include "platform/skeleton/ArmatureFactory.hpp"
#include "platform/skeleton/Bone.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform::display {
class EnterFrameEvent;
}

namespace bramble {

// A widget that shows and plays one armature: the atlas and the skeleton are found in the asset
// registry under the atlas name (the skeleton under name + "_skeleton"), and the armature can
// play the animations of a second skeleton. While it plays, the frames of its content move the
// one shared skeleton clock.
//
// When the atlas is registered already, the armature is built inside the constructor, so its
// "ready" is raised before anyone can listen; otherwise it is built when the atlas arrives.
// A missing atlas or skeleton is a warning in the log and the widget stays not ready; so is an
// atlas or animation set name that isAssetName refuses, and then nothing is requested.
//
// The clock's completion events may destroy or free any widget, this one included, while this
// one's frame hook runs: the hook checks that it is still there before it goes on.
class KestrixUI : public BasicUI {
public:
    static constexpr const char* READY = "ready";
    static constexpr const char* ANIMATION_COMPLETE = "animationComplete";

    using SkeletonDataPtr = std::shared_ptr<const platform::skeleton::SkeletonData>;

    // `animationName` "" plays the skeleton's own animations; without `skeletonData` the skeleton
    // is read from the registry.
    KestrixUI(std::shared_ptr<platform::display::DisplayObject> content, std::string textureAtlasName,
              std::string animationName = {}, SkeletonDataPtr skeletonData = nullptr, bool autoPlay = true);
    ~KestrixUI() override;

    bool isReady() const { return _isReady; }

    // Both do nothing before ready, and when already in that state.
    void play();
    void stop();

    // -1 and NaN take the animation's own fade-in, length of one play and loop count. The
    // armature plays one animation at a time: the new one fades out the one before. Before
    // ready, or for an animation the armature lacks, it warns and changes nothing.
    virtual platform::Status changeAnimation(const std::string& name, double fadeInTime = -1,
                                             double duration = -1,
                                             double loop = std::numeric_limits<double>::quiet_NaN());

    // Null before ready and for a name the armature lacks.
    std::shared_ptr<platform::skeleton::Bone> getBone(const std::string& name) const;
    // 0xRRGGBB multiplied with the bone's picture.
    void changeBoneColor(const std::string& boneName, std::uint32_t color);
    void changeBoneSize(const std::string& boneName, double size);
    // The bone's picture is disposed and replaced by an image of the atlas' texture of that name.
    void changeBone(const std::string& textureName, const std::string& boneName);

    // A new widget on a new sprite, with the same atlas, animations, skeleton and auto-play.
    std::shared_ptr<KestrixUI> clone() const;

    void destroy() override;

protected:
    // Every frame while playing, after the clock moved.
    virtual void onEnterFrame(platform::display::EnterFrameEvent& event);
    // Each completion of an animation; overrides call it to keep "animationComplete". Its
    // listeners may destroy or free the widget: an override that goes on after it checks a Ref
    // of lifetime() first.
    virtual void _onAnimChangeH(platform::skeleton::AnimationEvent& event);

    SkeletonDataPtr _skeletonData;
    std::string _animationName;
    std::string _textureAtlasName;
    bool _autoPlay = true;
    std::shared_ptr<platform::skeleton::Armature> _dgArmature;
    std::shared_ptr<platform::display::Sprite> _dgDisplay;
    bool _isReady = false;
    bool _isPlaying = false;
    std::unique_ptr<platform::skeleton::ArmatureFactory> _factory;

private:
    void build(const std::shared_ptr<platform::display::TextureAtlas>& atlas);
    // Null, with a warning, when the registry has no skeleton document of that name or it is
    // not a skeleton.
    SkeletonDataPtr readSkeleton(const std::string& name) const;
    // The bone, or null with a warning naming the operation.
    std::shared_ptr<platform::skeleton::Bone> boneFor(const char* operation,
                                                      const std::string& boneName) const;
    void releaseArmature();
    void onFrame(platform::Event& event);

    // Held while playing.
    platform::ListenerHandle _frameListening;
    platform::ListenerHandle _completeListening;
};

} // namespace bramble
