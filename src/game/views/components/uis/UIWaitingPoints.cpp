#include "views/components/uis/UIWaitingPoints.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// A disc of the colour with a soft one-pixel edge.
std::shared_ptr<display::Texture> discTexture(double radius, std::uint32_t color)
{
    const int side = std::max(1, static_cast<int>(std::ceil(radius * 2)));
    platform::Bytes rgba(static_cast<std::size_t>(side) * side * 4);
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            const double coverage = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            pixel[0] = static_cast<std::uint8_t>((color >> 16) & 0xFF);
            pixel[1] = static_cast<std::uint8_t>((color >> 8) & 0xFF);
            pixel[2] = static_cast<std::uint8_t>(color & 0xFF);
            pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    auto made = display::Texture::fromPixels(side, side, std::move(rgba));
    if (!made)
        return nullptr;
    return made.value();
}

// One step of the bounce: where the dot's vertical scale and height go, linearly.
struct Step {
    double seconds;
    double scaleY;
    double y;
};

// The bounce then the rest, in design units; the dot starts at scale 1 on its baseline.
constexpr Step kSteps[] = {{0.1, 0.36, 0}, {0.1, 1.29, 0}, {0.2, 1, UIWaitingPoints::JUMP},
                           {0.1, 1.29, 0}, {0.1, 0.36, 0}, {0.1, 1, 0}};

} // namespace

// The clock of one dot's cycle. One repeating tween drives it, so the cycle stays exactly
// 1.5 s: a chain of separate tweens would lose a frame at every hand-over and drift.
class UIWaitingPoints::Bounce : public display::ITweenTarget {
public:
    explicit Bounce(std::weak_ptr<display::Sprite> dot) : _dot(std::move(dot)) {}

    std::optional<double> getProperty(std::string_view name) const override
    {
        if (name != "time")
            return std::nullopt;
        return _time;
    }
    bool setProperty(std::string_view name, double value) override
    {
        if (name != "time")
            return false;
        _time = value;
        if (auto dot = _dot.lock())
            pose(*dot, value);
        return true;
    }
    const platform::Lifetime& lifetime() const override { return _lifetime; }

private:
    static void pose(display::Sprite& dot, double time)
    {
        double scaleY = 1;
        double y = 0;
        double start = 0;
        for (const Step& step : kSteps) {
            const double ratio = std::clamp((time - start) / step.seconds, 0.0, 1.0);
            if (time >= start) {
                const double fromScale = scaleY;
                const double fromY = y;
                scaleY = fromScale + (step.scaleY - fromScale) * ratio;
                y = fromY + (step.y - fromY) * ratio;
            }
            start += step.seconds;
        }
        dot.setScaleY(scaleY);
        dot.setY(convertXHD(y));
    }

    std::weak_ptr<display::Sprite> _dot;
    double _time = 0;
    platform::Lifetime _lifetime;
};

UIWaitingPoints::UIWaitingPoints(std::shared_ptr<display::DisplayObject> container, int count,
                                 std::uint32_t color)
    : BasicUI(std::move(container))
{
    if (!contentAsContainer()) {
        Log::w("Warning : UIWaitingPoints -> the dots need a container", this);
        return;
    }
    const int n = std::max(0, count);
    const double radius = convertXHD(RADIUS);
    auto texture = discTexture(radius, color & 0xFFFFFF);
    const int half = n / 2;
    for (int i = 0; i < n; ++i) {
        auto dot = std::make_shared<display::Sprite>();
        if (texture) {
            auto circle = std::make_shared<display::Image>(texture);
            circle->setWidth(radius * 2);
            circle->setHeight(radius * 2);
            // The circle's bottom on the dot's origin: a squash keeps it on its baseline.
            circle->setX(-radius);
            circle->setY(-radius * 2);
            dot->addChild(circle);
        }
        dot->setX(SPACING * radius * 2 * (i - half));
        addChild(dot);
        _points.push_back(dot);
        auto bounce = std::make_shared<Bounce>(dot);
        display::TweenOptions options;
        options.delay = OFFSET_SECONDS * i;
        options.repeatCount = 0;
        tweenVantel(bounce, CYCLE_SECONDS, {{"time", CYCLE_SECONDS}}, std::move(options));
        _bounces.push_back(std::move(bounce));
    }
}

void UIWaitingPoints::onPreDestroy()
{
    // Their tweens end with them, on whichever juggler runs them.
    _bounces.clear();
    _points.clear();
}

} // namespace bramble
