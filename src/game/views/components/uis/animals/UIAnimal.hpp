#pragma once

#include "models/vos/VOAnimal.hpp"
#include "vantel/ui/KestrixUI.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class Image;
}

namespace bramble {

// One animal drawn from its own atlas and skeleton, playing the animations every animal shares,
// with an effect layer behind and one in front, and the look of its record: colours, sizes,
// equipped items, and a black silhouette while it is not bought.
class UIAnimal : public KestrixUI {
public:
    // Every figure plays the farmer lamb's animations.
    static constexpr const char* ANIMATION_SET = "lamb_farmer";
    static constexpr const char* EFFECTS_BACK = "items_effects_back";
    static constexpr const char* EFFECTS_TOP = "items_effects_top";
    static constexpr double SPEED_SOUND_GAP = 0.77;

    // Scale of every figure's armature, from the first figure's shadow.
    static std::optional<double> ANIMAL_SCALE;

    // The atlases must be loaded; the figure is stopped on "wait1" with the look applied. A record
    // whose family, type or atlas name is not an asset name loads nothing.
    UIAnimal(std::shared_ptr<platform::display::DisplayObject> container, const VOAnimal& animal);
    ~UIAnimal() override;

    const VOAnimal& vo() const { return _vo; }
    void updateVo(const VOAnimal& animal);

    void updateFurColor(std::uint32_t color);
    void updateEyeColor(std::uint32_t color);
    void updateSkinColor(std::uint32_t color);
    void updateHeadSize(double size);
    void updateBodySize(double size);
    void updateNoseSize(double size);
    void setBlack();
    void removeBlack();

    void wait();
    void waitAlea(int animationType = 1, int count = 4);
    void jump();
    void run();
    void loseAgility();
    void winAgility();
    void jumpWin();
    void playLoose();
    void playDefense();
    void playAttack();
    void playCombo();
    void playSuperCombo();
    void playSponsor();
    void playSpeed(std::function<void()> callback = nullptr);

    void flatten();
    void unflatten();
    bool isFlatten = false;

    // The effect layers play the same animation.
    platform::Status changeAnimation(const std::string& name, double fadeInTime = -1, double duration = -1,
                                     double loop = std::numeric_limits<double>::quiet_NaN()) override;

    bool isWaiting() const { return _isWaiting; }
    const KestrixUI* effectBack() const { return _effectBack.get(); }
    const KestrixUI* effectsTop() const { return _effectsTop.get(); }
    const std::shared_ptr<platform::display::Image>& snapshot() const { return _copy; }

    void destroy() override;

protected:
    void _onAnimChangeH(platform::skeleton::AnimationEvent& event) override;

private:
    // The atlas name of the record, or "" with a warning when a name is refused.
    static std::string atlasName(const VOAnimal& animal);

    void colorBones(std::initializer_list<const char*> bones, std::uint32_t color);
    void sizeBones(std::initializer_list<const char*> bones, double size);
    void showItem(const std::string& group, std::int32_t skinId);
    void hideItems(const std::string& group);
    void hideBone(const char* name);
    void putItem(const char* bone, const std::string& pack, const std::string& item);
    // Race animations: no cross-fade, one play of `duration` seconds, effect layers as asked.
    void playOnce(const char* name, double duration, bool effects);
    void showEffects(bool shown);
    void playIfStopped();
    void playSound(const char* id);
    void stopLoopedSound();

    VOAnimal _vo;
    bool _isWaiting = false;
    std::string _currentSound;
    std::shared_ptr<platform::display::Image> _copy;
    std::unique_ptr<KestrixUI> _effectBack;
    std::unique_ptr<KestrixUI> _effectsTop;
    std::function<void()> _onAnimChangeCallback;
};

} // namespace bramble
