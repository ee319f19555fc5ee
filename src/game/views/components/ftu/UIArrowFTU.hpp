#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Point.hpp"

#include <memory>
#include <string>

namespace platform::display {
class Image;
class Sprite;
} // namespace platform::display

namespace bramble {

// The tutorial's pointer at a lifted button. Its origin is the target point: the picture lies a
// radius away along the rotated x axis, tip first, and pulses while shown.
class UIArrowFTU : public BasicUI {
public:
    static constexpr const char* TEXTURE = "ftu_arrow";
    static constexpr double PULSE_SCALE = 1.2;
    static constexpr double PULSE_SECONDS = 1;

    explicit UIArrowFTU(std::shared_ptr<platform::display::Sprite> content);

    // Moves the origin to the point (stage coordinates) and turns the arrow the direction's way;
    // "top" and "bottom" keep rayonH away from it, the others rayonW. An unknown direction keeps
    // the rotation and distance it had.
    void setTarget(const platform::display::Point& point, const std::string& direction, double rayonW = 0,
                   double rayonH = 0);

    void show() override;
    void hide() override;

    bool shown() const { return _shown; }
    const std::shared_ptr<platform::display::Image>& image() const { return _image; }

    std::string_view packageName() const override { return "views.components.ftu"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<platform::display::Image> _image;
    bool _shown = false;
};

} // namespace bramble
