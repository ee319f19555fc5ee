#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {
class Sprite;
} // namespace platform::display

namespace bramble {

// Bouncing waiting dots in a container the screen gives. Each dot stands on its baseline, so a
// squash keeps it on the ground; the dots bounce one after the other, 0.2 s apart, for as long as
// the widget lives.
class UIWaitingPoints : public BasicUI {
public:
    static constexpr int DEFAULT_COUNT = 3;
    static constexpr std::uint32_t DEFAULT_COLOR = 0xFFFFFF;
    // Design units.
    static constexpr double RADIUS = 24;
    static constexpr double JUMP = -16;
    static constexpr double SPACING = 1.64;
    static constexpr double OFFSET_SECONDS = 0.2;
    static constexpr double REST_SECONDS = 0.8;
    // The bounce's 0.7 s and the rest.
    static constexpr double CYCLE_SECONDS = 1.5;

    explicit UIWaitingPoints(std::shared_ptr<platform::display::DisplayObject> container,
                             int count = DEFAULT_COUNT, std::uint32_t color = DEFAULT_COLOR);

    const std::vector<std::shared_ptr<platform::display::Sprite>>& points() const { return _points; }

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    void onPreDestroy() override;

private:
    class Bounce;

    std::vector<std::shared_ptr<platform::display::Sprite>> _points;
    std::vector<std::shared_ptr<Bounce>> _bounces;
};

} // namespace bramble
