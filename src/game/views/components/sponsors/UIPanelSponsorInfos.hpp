#pragma once

#include "models/vos/VOSponsor.hpp"
#include "utils/tween/DelaySlot.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform::display {
class Image;
class TextField;
} // namespace platform::display

namespace bramble {

// The left-hand panel of the selected sponsor: its name, its world counted from 1, its stars
// and a text on its power. It is drawn as one cached picture between fills and takes no touch.
class UIPanelSponsorInfos : public BasicUI {
public:
    static constexpr const char* LAYOUT = "infosSponsorPannel";
    static constexpr const char* STAR_TEXTURE = "starSponsor";
    static constexpr int STARS = 4;
    static constexpr double FILL_DELAY = 0.5;
    // Of the panel's height.
    static constexpr double STARS_Y = 0.7;
    static constexpr double STAR_ON_ALPHA = 1;
    static constexpr double STAR_OFF_ALPHA = 0.7;

    explicit UIPanelSponsorInfos(std::shared_ptr<platform::display::DisplayObject> container);
    ~UIPanelSponsorInfos() override;

    // Slides out, then fills and slides in 0.5 s later; a new call replaces a pending fill.
    void update(std::shared_ptr<VOSponsor> sponsor);
    void show() override;
    void hide() override;

    // The text key of the power line for that many stars.
    static const char* powerKey(int stars);

    double shownX() const;
    double hiddenX() const;
    const std::shared_ptr<platform::display::TextField>& txtTitle() const { return _txtTitle; }
    const std::shared_ptr<platform::display::TextField>& txtWorld() const { return _txtWorld; }
    const std::shared_ptr<platform::display::TextField>& txtInfos() const { return _txtInfos; }
    // Null when the texture is missing.
    const std::shared_ptr<platform::display::Image>& star(int i) const { return _stars[i]; }
    const std::shared_ptr<VOSponsor>& sponsor() const { return _sponsor; }
    bool flattened() const;

    std::string_view packageName() const override { return "views.components.sponsors"; }

protected:
    void onPreDestroy() override;

private:
    void fill();
    std::shared_ptr<platform::display::Sprite> back() const;

    std::shared_ptr<platform::display::DisplayObject> _back;
    std::shared_ptr<platform::display::TextField> _txtTitle;
    std::shared_ptr<platform::display::TextField> _txtWorld;
    std::shared_ptr<platform::display::TextField> _txtInfos;
    std::array<std::shared_ptr<platform::display::Image>, STARS> _stars;
    DelaySlot _delayed;
    std::shared_ptr<VOSponsor> _sponsor;
    double _panelWidth = 0;
};

} // namespace bramble
