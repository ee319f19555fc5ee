/*
 * Points a pulsing arrow at a spot on the stage. The position and rotation of the content set the
 * target and the direction, while the picture's negative pivot sets the distance, so the pulse
 * scales around the target. The shown flag pairs each start of the endless pulse with one stop.
 */
#include "views/components/ftu/UIArrowFTU.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/removeTweensVantel.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Juggler.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

struct Direction {
    const char* name;
    double degrees;
    // Whether the height-based radius applies.
    bool vertical;
};

// The angle turns the side on which the picture lies, with y growing downwards: at 0 it lies right
// of the target and points left, at 90 it lies below and points up.
constexpr std::array<Direction, 8> kDirections{{
    {"left", 0, false},
    {"topLeft", 45, false},
    {"top", 90, true},
    {"topRight", 135, false},
    {"right", 180, false},
    {"bottomRight", 225, false},
    {"bottom", 270, true},
    {"bottomLeft", 315, false},
}};

} // namespace

UIArrowFTU::UIArrowFTU(std::shared_ptr<display::Sprite> content) : BasicUI(std::move(content))
{
    // Touches pass through to whatever the arrow covers.
    setTouchable(false);
    setVisible(false);
    auto texture = GetVantelAssets::getTexture(TEXTURE);
    if (!texture) {
        Log::w(std::string("Warning : UIArrowFTU -> no texture \"") + TEXTURE + "\"; the arrow shows nothing", this);
        return;
    }
    _image = std::make_shared<display::Image>(std::move(texture));
    _image->setTouchable(false);
    // Puts the picture's middle line on the x axis, so it stays aligned with the target at any
    // angle.
    _image->setPivotY(_image->height() / 2);
    addChild(_image);
}

void UIArrowFTU::setTarget(const display::Point& point, const std::string& direction, double rayonW,
                           double rayonH)
{
    if (destroyed())
        return;
    setPosition(point);
    for (const Direction& each : kDirections) {
        if (direction != each.name)
            continue;
        setRotation(each.degrees * std::numbers::pi / 180);
        // With "top" and a rayonH of 80 the pivot is -80, so the picture begins 80 below the
        // target.
        if (_image)
            _image->setPivotX(-(each.vertical ? rayonH : rayonW));
        break;
    }
    // A negative radius keeps the arrow on the same side as its absolute value.
    if (_image && _image->pivotX() > 0)
        _image->setPivotX(-_image->pivotX());
}

void UIArrowFTU::show()
{
    // A second call would add another pulse to the same object.
    if (destroyed() || _shown)
        return;
    _shown = true;
    display::TweenOptions pulse;
    // Zero repeats without end; with reverse the scale swings between 1 and 1.2.
    pulse.repeatCount = 0;
    pulse.reverse = true;
    tweenVantel(content(), PULSE_SECONDS, {{"scaleX", PULSE_SCALE}, {"scaleY", PULSE_SCALE}}, std::move(pulse));
    setVisible(true);
}

void UIArrowFTU::hide()
{
    if (destroyed() || !_shown)
        return;
    _shown = false;
    removeTweensVantel(content().get());
    // The pulse may stop at any scale up to 1.2, and the next one has to start from 1.
    setScale(1);
    setVisible(false);
}

void UIArrowFTU::onPreDestroy()
{
    // The pulse never ends by itself, so it must be removed before the content goes.
    removeTweensVantel(content().get());
    _image.reset();
}

} // namespace bramble
