/*
 * Draws an animal as a skeleton between two effect layers, and maps a record onto it by tinting,
 * sizing and redressing named bones. The constructor builds the layers, applies the look through
 * updateVo() and, if no scale is known yet, measures one that later figures share. Play methods go
 * through changeAnimation(), which also drives both layers, and _onAnimChangeH() picks what
 * follows an animation: another idle, a run or a stored callback. flatten() swaps the armature for
 * a still image until unflatten() brings it back. The looped run sound is remembered in
 * _currentSound so that other methods can stop it.
 */
#include "views/components/uis/animals/UIAnimal.hpp"

#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/utils/AssetName.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include <cctype>
#include <cmath>
#include <utility>

namespace bramble {

namespace skeleton = platform::skeleton;

std::optional<double> UIAnimal::ANIMAL_SCALE;

namespace {

const char* const kShadow = "ombre";
const double kShadowWidth = 296.7;
const double kRunVolume = 0.5;
const double kIdleFade = 0.5;

const char* const kFootItems[] = {"sItemFootBL", "sItemFootBR", "sItemFootTL", "sItemFootTR"};
const char* const kShoulderItems[] = {"sItemShoulderBL", "sItemShoulderBR", "sItemShoulderTL",
                                      "sItemShoulderTR"};

// A race animation that ends goes back to running.
bool runsAfter(const std::string& name)
{
    // Names must match exactly: "jump" and the "wait" animations are absent, so their end does not
    // start a run.
    for (const char* race : {"agility_loose", "agility_win", "combo", "jump_win", "speed_win", "super_combo",
                             "sponsor", "attack", "defense", "loose"})
        if (name == race)
            return true;
    return false;
}

std::shared_ptr<platform::display::Sprite> layerSprite()
{
    // Hidden from the start, so an effect layer shows only once showEffects(true) is called.
    auto sprite = std::make_shared<SpriteVantel>();
    sprite->setVisible(false);
    return sprite;
}

} // namespace

std::string UIAnimal::atlasName(const VOAnimal& animal)
{
    // Static because it supplies an argument of the base constructor, which runs before _vo
    // exists. Family and type are checked as well as the atlas name; the type later becomes part
    // of the item bone names.
    const std::string name = animal.textureName();
    if (isAssetName(animal.family()) && isAssetName(animal.type()) && isAssetName(name))
        return name;
    Log::w("UIAnimal :: refused the animal \"" + animal.family() + "\" / \"" + animal.type() +
           "\": its names must be letters, digits and '_'; nothing is loaded");
    return {};
}

UIAnimal::UIAnimal(std::shared_ptr<platform::display::DisplayObject> container, const VOAnimal& animal)
    : KestrixUI(std::move(container), atlasName(animal), ANIMATION_SET), _vo(animal)
{
    auto content = contentAsContainer();
    if (content && _dgDisplay) {
        auto back = layerSprite();
        // Inserting at the armature's own index pushes the armature one place forward, so this
        // layer lies behind it; the top layer is appended and lies in front.
        content->addChildAt(back, content->getChildIndex(_dgDisplay.get()));
        _effectBack = std::make_unique<KestrixUI>(back, EFFECTS_BACK);
        auto top = layerSprite();
        content->addChild(top);
        _effectsTop = std::make_unique<KestrixUI>(top, EFFECTS_TOP);
    }
    setTouchable(false);
    // A figure that failed to load keeps its default scale and gets no animation or look;
    // updateVo() has the same guard.
    if (!isReady())
        return;

    // The look goes on while "wait1" is the current animation, and stop() comes last so the figure
    // is left still in that pose.
    wait();
    updateVo(animal);
    stop();

    // Measured once for all figures. If the converted target width were 150 and the shadow picture
    // 100 wide, the scale would be 1.5. A missing or zero-width shadow leaves the optional empty,
    // so the next figure tries again.
    if (!ANIMAL_SCALE) {
        auto shadow = getBone(kShadow);
        auto picture = shadow ? shadow->display() : nullptr;
        if (picture && picture->width() > 0)
            ANIMAL_SCALE = convertXHD(kShadowWidth) / picture->width();
        else
            Log::w("UIAnimal :: \"" + _textureAtlasName + "\" has no shadow to measure: the scale stays 1", this);
    }
    if (ANIMAL_SCALE) {
        _dgDisplay->setScaleX(*ANIMAL_SCALE);
        _dgDisplay->setScaleY(*ANIMAL_SCALE);
    }
}

UIAnimal::~UIAnimal() = default;

void UIAnimal::updateVo(const VOAnimal& animal)
{
    // vo() returns a reference to _vo, so a caller may pass it straight back to refresh the look;
    // the copy is then skipped.
    if (&animal != &_vo)
        _vo = animal;
    if (!isReady())
        return;
    // The silhouette tints all bones, while the colour updates below reach only the bones they
    // list. Without this reset, the rest would stay black after a purchase.
    removeBlack();
    updateSkinColor(_vo.skinColor());
    updateFurColor(_vo.coatColor());
    updateEyeColor(_vo.eyesColor());
    updateBodySize(_vo.bodySize());
    updateHeadSize(_vo.headSize());
    updateNoseSize(_vo.noseSize());
    // SHOULDER is not in this list because showItem() and hideItems() treat the shoulder pieces as
    // part of BODY.
    for (const char* group : {AssetsItems::HEAD, AssetsItems::FOOT, AssetsItems::BODY, AssetsItems::BACK}) {
        if (auto item = _vo.getItemEquippedByGroupItem(group))
            showItem(group, item->skinId());
        else
            hideItems(group);
    }
    // Must follow the colours and items, or their tints would show through the silhouette.
    if (!_vo.purchased())
        setBlack();
    // Drawn at the next frame, even while stopped. Completions told here may free this figure:
    // nothing of it is touched after.
    skeleton::WorldClock::clock().advanceTime(-1);
}

void UIAnimal::colorBones(std::initializer_list<const char*> bones, std::uint32_t color)
{
    for (const char* bone : bones)
        changeBoneColor(bone, color);
}

void UIAnimal::sizeBones(std::initializer_list<const char*> bones, double size)
{
    for (const char* bone : bones)
        changeBoneSize(bone, size);
}

void UIAnimal::updateFurColor(std::uint32_t color)
{
    colorBones({"sBody", "sShoulderTL", "sShoulderTR", "sShoulderBL", "sShoulderBR", "sHair", "sNeck", "sTail"},
               color);
}

void UIAnimal::updateEyeColor(std::uint32_t color)
{
    colorBones({"sIrisR", "sIrisL"}, color);
}

void UIAnimal::updateSkinColor(std::uint32_t color)
{
    colorBones({"sFace", "sSnout", "sEarR", "sEarL", "sFootTL", "sFootTR", "sFootBL", "sFootBR"}, color);
}

void UIAnimal::updateHeadSize(double size)
{
    sizeBones({"sFace", "sHair", "sNeck", "sHeadAccessory", "sItemHead"}, size);
}

void UIAnimal::updateBodySize(double size)
{
    sizeBones({"sBody", "sItemBody"}, size);
}

void UIAnimal::updateNoseSize(double size)
{
    sizeBones({"sNose", "sSnout"}, size);
}

void UIAnimal::setBlack()
{
    if (_dgArmature)
        for (const auto& bone : _dgArmature->bones())
            bone->setColor(0x000000);
}

void UIAnimal::removeBlack()
{
    if (_dgArmature)
        for (const auto& bone : _dgArmature->bones())
            bone->setColor(0xFFFFFF);
}

void UIAnimal::putItem(const char* boneName, const std::string& pack, const std::string& item)
{
    auto bone = getBone(boneName);
    if (!bone)
        return;
    // Fetched anew for each bone, so the four feet get four separate images on one texture.
    auto image = AssetsItems::getItemImage(pack, item);
    if (!image) {
        // The pack lacks this design: nothing rather than the last picture.
        Log::w("UIAnimal :: the pack \"" + pack + "\" has no item \"" + item + "\"", this);
        hideBone(boneName);
        return;
    }
    bone->setDisplay(std::move(image));
    bone->setVisible(true);
}

void UIAnimal::showItem(const std::string& group, std::int32_t skinId)
{
    // The bone name in the pack is the type followed by the id: type "farmer" with skin 12 gives
    // "farmer12".
    const std::string item = _vo.type() + std::to_string(skinId);
    if (group == AssetsItems::HEAD) {
        putItem("sItemHead", group, item);
    } else if (group == AssetsItems::BACK) {
        putItem("sItemBack", group, item);
    } else if (group == AssetsItems::FOOT) {
        for (const char* bone : kFootItems)
            putItem(bone, group, item);
    } else if (group == AssetsItems::BODY) {
        putItem("sItemBody", group, item);
        // Most body items have no shoulder pieces.
        const bool shoulders = AssetsItems::hasItem(AssetsItems::SHOULDER, item);
        for (const char* bone : kShoulderItems) {
            if (shoulders)
                putItem(bone, AssetsItems::SHOULDER, item);
            else
                hideBone(bone);
        }
    }
}

void UIAnimal::hideBone(const char* name)
{
    if (auto bone = getBone(name)) {
        bone->setDisplay(nullptr);
        bone->setVisible(false);
    }
}

void UIAnimal::hideItems(const std::string& group)
{
    if (group == AssetsItems::HEAD) {
        hideBone("sItemHead");
    } else if (group == AssetsItems::BACK) {
        hideBone("sItemBack");
    } else if (group == AssetsItems::FOOT) {
        for (const char* bone : kFootItems)
            hideBone(bone);
    } else if (group == AssetsItems::BODY) {
        hideBone("sItemBody");
        for (const char* bone : kShoulderItems)
            hideBone(bone);
    }
}

platform::Status UIAnimal::changeAnimation(const std::string& name, double fadeInTime, double duration,
                                           double loop)
{
    // Only the figure's own status is returned; what the layers report is dropped. Hidden layers
    // follow too, so showEffects() only has to switch visibility.
    platform::Status started = KestrixUI::changeAnimation(name, fadeInTime, duration, loop);
    for (KestrixUI* layer : {_effectBack.get(), _effectsTop.get()})
        if (layer && layer->isReady())
            layer->changeAnimation(name, fadeInTime, duration, loop);
    return started;
}

void UIAnimal::showEffects(bool shown)
{
    for (KestrixUI* layer : {_effectBack.get(), _effectsTop.get()})
        if (layer)
            layer->setVisible(shown);
}

void UIAnimal::playIfStopped()
{
    if (!_isPlaying)
        play();
}

void UIAnimal::playSound(const char* id)
{
    AudioEngine::playSound(id);
}

void UIAnimal::stopLoopedSound()
{
    // _currentSound is not cleared after a stop, so the isSoundPlaying() test is what keeps a
    // repeated call from stopping a sound that has already ended.
    if (!_currentSound.empty() && AudioEngine::isSoundPlaying(_currentSound))
        AudioEngine::stopSound(_currentSound);
}

void UIAnimal::wait()
{
    changeAnimation("wait1");
    stopLoopedSound();
    showEffects(false);
}

void UIAnimal::waitAlea(int animationType, int count)
{
    playIfStopped();
    _isWaiting = true;
    // Cross-fades over 0.5 s from an animation in progress; otherwise passes -1, the default fade
    // of changeAnimation(). The count is passed on as the number of loops.
    const bool running = _dgArmature && _dgArmature->isPlaying();
    changeAnimation("wait" + std::to_string(animationType), running ? kIdleFade : -1, -1, count);
    showEffects(false);
}

void UIAnimal::jump()
{
    changeAnimation("jump", -1, 1.2, 1);
    // Lambs jump with the sheep's sound.
    std::string constant = "JUMP_" + _vo.family();
    // Family "sheep" looks up "JUMP_SHEEP". The cast to unsigned char is needed because toupper()
    // is undefined for negative char values. A name missing from the list makes the jump silent.
    for (char& c : constant)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (const auto sound = SoundsList::byName(constant))
        AudioEngine::playSound(std::string(*sound));
    showEffects(false);
}

void UIAnimal::run()
{
    playIfStopped();
    changeAnimation("run", 0);
    // Any family other than "sheep" runs with the lamb sound.
    const std::string sound = _vo.family() == "sheep" ? "sndRunSheep" : "sndRunLamb";
    // run() is called again after each race animation, so a loop still playing is left alone
    // rather than doubled.
    if (!AudioEngine::isSoundPlaying(sound))
        AudioEngine::playSound(sound, true, kRunVolume);
    // Recorded even when the loop was already playing, so stopLoopedSound() knows what to stop.
    _currentSound = sound;
    showEffects(false);
}

void UIAnimal::playOnce(const char* name, double duration, bool effects)
{
    playIfStopped();
    changeAnimation(name, 0, duration, 1);
    showEffects(effects);
}

void UIAnimal::loseAgility()
{
    playOnce("agility_loose", 0.8, false);
    // The running loop is silenced for this animation only: when it ends, _onAnimChangeH() calls
    // run(), which starts the loop again.
    stopLoopedSound();
    playSound("sndRoundAgility");
}

void UIAnimal::winAgility()
{
    playOnce("agility_win", 0.8, false);
    playSound("sndRoundAgility");
    stopLoopedSound();
}

void UIAnimal::jumpWin()
{
    playOnce("jump_win", 1, false);
}

void UIAnimal::playLoose()
{
    playOnce("loose", 1, true);
}

void UIAnimal::playDefense()
{
    playOnce("defense", 1, true);
    playSound("sndRoundDefense");
}

void UIAnimal::playAttack()
{
    playOnce("attack", 1, true);
    playSound("sndRoundAttack");
}

void UIAnimal::playCombo()
{
    playOnce("combo", 1, true);
    playSound("sndCombo");
}

void UIAnimal::playSuperCombo()
{
    playOnce("super_combo", 1, true);
    playSound("sndCombo");
}

void UIAnimal::playSponsor()
{
    // The race plays the sponsor's sound.
    playOnce("sponsor", 1, true);
}

void UIAnimal::playSpeed(std::function<void()> callback)
{
    playIfStopped();
    // A call without a callback leaves an earlier pending one in place.
    if (callback)
        _onAnimChangeCallback = std::move(callback);
    changeAnimation("speed_win", 0, -1, 3);
    showEffects(false);
    playSound("sndRoundSpeed");
    // Three plays get three sounds, at 0, 0.77 and 1.54 s. Without a current stage only the first
    // is heard.
    if (auto* stage = platform::display::Stage::current()) {
        stage->juggler().delayCall([] { AudioEngine::playSound("sndRoundSpeed"); }, SPEED_SOUND_GAP, lifetime());
        stage->juggler().delayCall([] { AudioEngine::playSound("sndRoundSpeed"); }, 2 * SPEED_SOUND_GAP,
                                   lifetime());
    }
}

void UIAnimal::_onAnimChangeH(skeleton::AnimationEvent& event)
{
    // Taken before the base handler, which may end up freeing this figure; the token and the
    // copied name are locals and stay valid, and members are read only after the check below.
    const platform::Lifetime::Ref alive = lifetime();
    const std::string name = event.animationName();
    KestrixUI::_onAnimChangeH(event);
    if (!alive.alive() || destroyed())
        return;
    // Idles alternate: four loops of "wait1", then one play of "wait2" or "wait3", then "wait1"
    // again. A draw of 0.3 rounds 2.3 to 2, a draw of 0.7 rounds 2.7 to 3.
    if (_isWaiting) {
        if (name == "wait1")
            waitAlea(static_cast<int>(std::round(platform::random().next() + 2)), 1);
        else
            waitAlea();
    }
    // Tested after the idle branch, so a figure that was waiting before its race animation still
    // ends up running.
    if (runsAfter(name))
        run();
    if (_onAnimChangeCallback) {
        // Moved out and cleared first, so it fires once and may itself register a new one through
        // playSpeed(). It is called last because it may replace the run just started or destroy
        // the figure.
        auto callback = std::move(_onAnimChangeCallback);
        _onAnimChangeCallback = nullptr;
        callback();
    }
}

void UIAnimal::flatten()
{
    auto content = contentAsSprite();
    if (!_dgDisplay || !content)
        return;
    isFlatten = true;
    // An earlier flatten() may have hidden the armature; it is shown again before the copy is
    // taken.
    _dgDisplay->setVisible(true);
    if (_copy)
        UtilsDisplay::destroy(std::exchange(_copy, nullptr));
    _copy = UtilsDisplay::copyAsImage(_dgDisplay.get());
    // If no copy could be made, the armature stays visible and is baked itself.
    if (_copy) {
        content->addChild(_copy);
        _dgDisplay->setVisible(false);
        _copy->setVisible(true);
    }
    content->flatten();
}

void UIAnimal::unflatten()
{
    // Works without an earlier flatten() too: with no copy to drop, it just makes sure the
    // armature is visible.
    isFlatten = false;
    if (_copy)
        UtilsDisplay::destroy(std::exchange(_copy, nullptr));
    if (_dgDisplay)
        _dgDisplay->setVisible(true);
    if (auto content = contentAsSprite())
        content->unflatten();
}

void UIAnimal::destroy()
{
    if (destroyed())
        return;
    // The run sound loops in the audio engine, so it would go on after the figure is gone.
    stopLoopedSound();
    _onAnimChangeCallback = nullptr;
    // The layers sit inside this widget's content, so they are destroyed before the base class
    // takes that content down.
    for (auto* layer : {&_effectBack, &_effectsTop})
        if (*layer) {
            (*layer)->destroy();
            layer->reset();
        }
    if (_copy)
        UtilsDisplay::destroy(std::exchange(_copy, nullptr));
    KestrixUI::destroy();
}

} // namespace bramble
