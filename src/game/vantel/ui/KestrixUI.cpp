/*
 * Builds an armature from an atlas and a skeleton in the asset registry and plays it inside the
 * widget's content. The constructor leads to build, at once or from the registry's callback, and a
 * successful build sets _isReady, which play, stop, changeAnimation and the bone changes test
 * first. Playing puts the armature on the shared WorldClock and hooks two listeners: each frame
 * advances the clock, and completions come back through _onAnimChangeH. Both destroy and the
 * destructor go through stop, which needs the armature still in place.
 */
#include "vantel/ui/KestrixUI.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/AssetName.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include <utility>

namespace bramble {

namespace skeleton = platform::skeleton;

namespace {

const char* kSkeletonSuffix = "_skeleton";

} // namespace

KestrixUI::KestrixUI(std::shared_ptr<platform::display::DisplayObject> content, std::string textureAtlasName,
                     std::string animationName, SkeletonDataPtr skeletonData, bool autoPlay)
    : BasicUI(std::move(content)), _skeletonData(std::move(skeletonData)),
      _animationName(std::move(animationName)), _textureAtlasName(std::move(textureAtlasName)),
      _autoPlay(autoPlay)
{
    // An empty animation name passes, since it means no second skeleton, but the atlas name must
    // hold. A refusal still leaves a constructed object: _isReady stays false, so play and stop do
    // nothing on it.
    if (!isAssetName(_textureAtlasName) || (!_animationName.empty() && !isAssetName(_animationName))) {
        Log::w("KestrixUI :: refused the asset names \"" + _textureAtlasName + "\" / \"" + _animationName +
                   "\": only letters, digits and '_' are taken; nothing is loaded",
               this);
        return;
    }
    if (GetVantelAssets::existTextureAtlas(_textureAtlasName)) {
        build(GetVantelAssets::getTextureAtlas(_textureAtlasName));
        return;
    }
    // The registry's callback may come after the widget is gone.
    const platform::Lifetime::Ref alive = lifetime();
    // Copied for the callback, which may need the name when the widget and its _textureAtlasName
    // are gone.
    const std::string name = _textureAtlasName;
    GetVantelAssets::getTextureAtlasAsync(name, [this, alive, name](const GetVantelAssets::Atlas& atlas) {
        if (alive.alive()) {
            build(atlas);
        } else if (atlas) {
            // Nobody is left to show it.
            GetVantelAssets::removeTextureAtlas(name);
        }
    });
}

// A widget dropped without its destroy leaves its armature off the clock.
KestrixUI::~KestrixUI()
{
    // After destroy this returns at once, because releaseArmature has cleared _isReady.
    stop();
}

void KestrixUI::build(const std::shared_ptr<platform::display::TextureAtlas>& atlas)
{
    // The object can outlive its destroy while someone still holds a pointer to it, so the
    // callback's lifetime check does not replace this one.
    if (destroyed()) {
        if (atlas)
            GetVantelAssets::removeTextureAtlas(_textureAtlasName);
        return;
    }
    if (!atlas) {
        Log::w("KestrixUI :: no texture atlas \"" + _textureAtlasName + "\": the figure is not shown", this);
        return;
    }
    // A skeleton handed to the constructor spares the registry lookup. One that is read here is
    // kept, so that clone can pass it on.
    if (!_skeletonData)
        _skeletonData = readSkeleton(_textureAtlasName);
    if (!_skeletonData)
        return;

    // The factory and the armature stay in locals until every step has succeeded. A failure on the
    // way leaves the members null and the widget not ready.
    auto factory = std::make_unique<skeleton::ArmatureFactory>();
    factory->addSkeletonData(_skeletonData, _textureAtlasName);
    factory->addTextureAtlas(atlas, _textureAtlasName);
    // When both names are equal, the factory already has that skeleton under the name, and it is
    // not read a second time.
    if (!_animationName.empty() && !factory->hasSkeletonData(_animationName)) {
        SkeletonDataPtr animations = readSkeleton(_animationName);
        if (!animations) {
            factory->dispose(false);
            return;
        }
        factory->addSkeletonData(std::move(animations), _animationName);
    }

    auto built = factory->buildArmature(_textureAtlasName, _animationName);
    if (!built) {
        Log::w("KestrixUI :: the armature \"" + _textureAtlasName + "\" cannot be built: " + built.error(),
               this);
        factory->dispose(false);
        return;
    }
    // The armature exists by now but no member owns it yet, so this exit has to dispose both it
    // and the factory.
    auto container = contentAsContainer();
    if (!container) {
        Log::w("KestrixUI :: the content of \"" + _textureAtlasName + "\" cannot hold the armature", this);
        built.value()->dispose();
        factory->dispose(false);
        return;
    }

    _factory = std::move(factory);
    _dgArmature = std::move(built).value();
    _dgDisplay = _dgArmature->display();
    container->addChild(_dgDisplay);

    // Must be set before play, which returns while it is false. READY goes out last, so its
    // listeners find the armature in place and, with auto-play, already running.
    _isReady = true;
    if (_autoPlay)
        play();
    vantel::EventBasic ready(READY, this);
    dispatch(ready);
}

KestrixUI::SkeletonDataPtr KestrixUI::readSkeleton(const std::string& name) const
{
    // Callers pass the bare name: "knight" is looked up as "knight_skeleton".
    const std::string key = name + kSkeletonSuffix;
    const platform::xml::XmlDocument* document = GetVantelAssets::getXML(key);
    if (!document) {
        Log::w("KestrixUI :: no skeleton \"" + key + "\" in the assets: the figure \"" + _textureAtlasName +
                   "\" is not shown",
               this);
        return nullptr;
    }
    auto parsed = skeleton::SkeletonData::fromXml(*document);
    if (!parsed) {
        Log::w("KestrixUI :: the skeleton \"" + key + "\" cannot be read: " + parsed.error(), this);
        return nullptr;
    }
    return std::move(parsed).value();
}

void KestrixUI::play()
{
    if (!_isReady || _isPlaying)
        return;
    // Together with the test above, this keeps a second play from adding the armature to the clock
    // twice.
    _isPlaying = true;
    skeleton::WorldClock::clock().add(_dgArmature);
    // Both lambdas hold a bare this, so the handles must be reset before the widget goes; stop
    // does it.
    _completeListening =
        _dgArmature->listen(skeleton::AnimationEvent::COMPLETE, [this](platform::Event& event) {
            if (auto* complete = dynamic_cast<skeleton::AnimationEvent*>(&event))
                _onAnimChangeH(*complete);
        });
    _frameListening =
        content()->listen(platform::Event::ENTER_FRAME, [this](platform::Event& event) { onFrame(event); });
}

void KestrixUI::stop()
{
    if (!_isReady || !_isPlaying)
        return;
    _frameListening.reset();
    _completeListening.reset();
    skeleton::WorldClock::clock().remove(_dgArmature.get());
    _isPlaying = false;
}

void KestrixUI::onFrame(platform::Event& event)
{
    // Taken before the clock moves: afterwards this may be freed, and lifetime() could no longer
    // be called on it.
    const platform::Lifetime::Ref alive = lifetime();
    // Every armature's completions are told from here, and their listeners may destroy or free
    // any figure, this one included.
    skeleton::WorldClock::clock().advanceTime(-1);
    // The order matters: _isPlaying is a member and may be read only once the widget is known to
    // live. It is false when a listener stopped the widget, and then the frame hook is skipped.
    if (!alive.alive() || !_isPlaying)
        return;
    if (auto* frame = dynamic_cast<platform::display::EnterFrameEvent*>(&event))
        onEnterFrame(*frame);
}

platform::Status KestrixUI::changeAnimation(const std::string& name, double fadeInTime, double duration,
                                            double loop)
{
    if (!_isReady) {
        Log::w("KestrixUI :: changeAnimation(\"" + name + "\") before \"" + _textureAtlasName + "\" is ready",
               this);
        return platform::Status::failure("not ready");
    }
    // This does not call play: on a stopped widget the armature stays off the clock until play
    // puts it back.
    platform::Status started = _dgArmature->gotoAndPlay(name, fadeInTime, duration, loop);
    if (!started)
        Log::w("KestrixUI :: \"" + _textureAtlasName + "\" cannot play \"" + name + "\": " + started.error(),
               this);
    return started;
}

std::shared_ptr<skeleton::Bone> KestrixUI::getBone(const std::string& name) const
{
    // Tests the pointer, which is null before a successful build and again after releaseArmature.
    return _dgArmature ? _dgArmature->getBone(name) : nullptr;
}

std::shared_ptr<skeleton::Bone> KestrixUI::boneFor(const char* operation, const std::string& boneName) const
{
    if (!_isReady) {
        Log::w(std::string("KestrixUI :: ") + operation + "(\"" + boneName + "\") before \"" +
                   _textureAtlasName + "\" is ready",
               this);
        return nullptr;
    }
    auto bone = getBone(boneName);
    if (!bone)
        Log::w(std::string("KestrixUI :: ") + operation + ": \"" + _textureAtlasName + "\" has no bone \"" +
                   boneName + "\"",
               this);
    return bone;
}

void KestrixUI::changeBoneColor(const std::string& boneName, std::uint32_t color)
{
    // The mask drops the top byte: 0xFF336699 becomes 0x336699.
    if (auto bone = boneFor("changeBoneColor", boneName))
        bone->setColor(color & 0xFFFFFF);
}

void KestrixUI::changeBoneSize(const std::string& boneName, double size)
{
    if (auto bone = boneFor("changeBoneSize", boneName))
        bone->setScale(size);
}

void KestrixUI::changeBone(const std::string& textureName, const std::string& boneName)
{
    // The bone is looked up first, so no image is made for a bone that does not exist. A missing
    // texture leaves the bone's present picture alone.
    auto bone = boneFor("changeBone", boneName);
    if (!bone)
        return;
    auto image = _factory->getTextureDisplay(textureName, _textureAtlasName);
    if (!image) {
        Log::w("KestrixUI :: changeBone: \"" + _textureAtlasName + "\" has no texture \"" + textureName +
                   "\"",
               this);
        return;
    }
    bone->setDisplay(std::move(image));
}

std::shared_ptr<KestrixUI> KestrixUI::clone() const
{
    // The copy starts from the constructor's values: bone changes and animations started later are
    // not carried over. Before a skeleton has been read, _skeletonData is null and the copy looks
    // it up itself. Called on a subclass, this still makes a plain KestrixUI.
    return std::make_shared<KestrixUI>(std::make_shared<SpriteVantel>(), _textureAtlasName, _animationName,
                                       _skeletonData, _autoPlay);
}

void KestrixUI::onEnterFrame(platform::display::EnterFrameEvent&) {}

void KestrixUI::_onAnimChangeH(skeleton::AnimationEvent& event)
{
    // The listeners get their own copy of the skeleton's event. Nothing touches the widget after
    // the dispatch, since they may have freed it.
    vantel::EventBasic complete(ANIMATION_COMPLETE, this, skeleton::AnimationEvent(event));
    dispatch(complete);
}

void KestrixUI::releaseArmature()
{
    // Must come first: with _isReady cleared or _dgArmature reset, stop could not take the
    // armature off the clock. The null tests below serve a widget whose build did not succeed.
    stop();
    if (_dgDisplay)
        UtilsDisplay::destroy(_dgDisplay);
    if (_dgArmature)
        _dgArmature->dispose();
    // The atlas belongs to the registry: its textures stay.
    if (_factory)
        _factory->dispose(false);
    _dgDisplay.reset();
    _dgArmature.reset();
    _factory.reset();
    _isReady = false;
}

void KestrixUI::destroy()
{
    if (destroyed())
        return;
    releaseArmature();
    BasicUI::destroy();
}

} // namespace bramble
