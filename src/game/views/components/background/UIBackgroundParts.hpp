#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Point.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
class Sprite;
} // namespace platform::display

namespace bramble {

class IDataBuilder;

// The sky: a gradient over the upper 70 % of the stage, a flat band below it, and the hills,
// clouds and sun of the layout "background" above them. Flattened but to change the elements.
class UISky : public BasicUI {
public:
    static constexpr const char* LAYOUT = "background";
    static constexpr std::uint32_t TOP_COLOR = 0x27FFFF;
    static constexpr std::uint32_t BOTTOM_COLOR = 0xFFD23B;
    static constexpr double GRADIENT_SHARE = 0.7;

    explicit UISky(std::shared_ptr<platform::display::Sprite> content);

    void showElements();
    void hideElements();
    bool elementsVisible() const;

private:
    void setElementsVisible(bool visible);

    std::shared_ptr<platform::display::Sprite> _elements;
};

// The top of the wheel: the layout "ground", flattened.
class UIGround : public BasicUI {
public:
    static constexpr const char* LAYOUT = "ground";
    explicit UIGround(std::shared_ptr<platform::display::Sprite> content);
};

// A piece of scenery standing on the wheel: laid out as it stands at rotation 0, pivoted on the
// wheel's centre so that a rotation rolls it along the ground. It adds its own sprite to the
// holder; a screen without a layout for it gets an empty piece.
class UIScenery : public BasicUI {
public:
    // Design units: 2315 below the ground line, in the middle of the frame.
    static constexpr double WHEEL_X = 960;
    static constexpr double WHEEL_Y = 836 + 2315;
    static constexpr double ROLL_SECONDS = 1;

    static platform::display::Point wheelCentre();

    const std::string& screen() const { return _screen; }

protected:
    UIScenery(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder, std::string screen,
              const std::string& layout);

    // With animate an out-back roll over a second to the angle, else there at once.
    void rollTo(double radians, bool animate);

private:
    std::string _screen;
};

class UIGrass : public UIScenery {
public:
    static constexpr const char* LAYOUT = "grass";
    // "grass" but for the map and the race, which draw their own ground.
    static std::string layoutFor(const std::string& screen);

    UIGrass(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder, const std::string& screen);
    void rotate(double radians, bool animate = false) { rollTo(radians, animate); }
};

class UIDecors : public UIScenery {
public:
    static constexpr const char* RESULT_TEXT = "sText.txtResult";
    // The screen name + "Back" but for the map and the race.
    static std::string layoutFor(const std::string& screen);

    UIDecors(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder, const std::string& screen);
    void rotate(double radians, bool animate = false) { rollTo(radians, animate); }
    // The race result's word; other screens and no record change nothing.
    void update(const std::shared_ptr<IDataBuilder>& record);
};

// What stands in front of the ground: not flattened, since parts of it pop in and change.
class UIScreenForeground : public UIScenery {
public:
    static constexpr const char* PODIUM = "sPlatform";
    static constexpr const char* PODIUM_FIRST = "sPlatform.imgOne";
    static constexpr const char* PODIUM_SECOND = "sPlatform.imgTwo";
    static constexpr const char* NAME_SIGN = "sSignName";
    static constexpr const char* NAME_TEXT = "sSignName.sTxtName.text";
    static constexpr double HIDE_SECONDS = 0.3;

    // The screen name + "Front" for the screens that have one.
    static std::string layoutFor(const std::string& screen);

    UIScreenForeground(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder,
                       const std::string& screen);
    void update(const std::shared_ptr<IDataBuilder>& record);
    // Opaque at once, then the screen's parts pop in one after the other.
    void show() override;
    void hide() override;
    void updateAnimalName(const std::string& name);
};

} // namespace bramble
