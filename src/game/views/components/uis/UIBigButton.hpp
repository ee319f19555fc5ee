#pragma once

#include "views/components/uis/UIButton.hpp"

#include <any>
#include <memory>
#include <string>

namespace platform::display {
class Image;
class Sprite;
} // namespace platform::display

namespace bramble {

// A labelled button in one of the colour layouts, drawn once into an image centred on its
// origin (so the press shrinks it about its centre), with a grey image for the inactive look.
// The label is fixed once built.
class UIBigButton : public UIButton {
public:
    static constexpr const char* BTN_GREEN = "btnGreen";
    static constexpr const char* BTN_BLUE = "btnBlue";
    static constexpr const char* BTN_BROWN = "btnBrown";
    static constexpr const char* BTN_GREY = "btnGrey";
    static constexpr const char* BTN_COMINGSOON = "btnComingSoon";
    static constexpr double SHOW_SECONDS = 0.4;
    static constexpr double HIDE_SECONDS = 0.2;

    UIBigButton(const std::string& layoutName, const std::string& label, std::any data = {},
                std::string sound = SoundsList::PRESS);

    const std::string& layoutName() const { return _layoutName; }
    const std::string& label() const { return _label; }

    void show() override;
    void hide() override;
    // Shows the matching look; a coming-soon button only keeps the flag.
    void setActive(bool active) override;
    void showWithAnim();
    void hideWithAnim();

    // Null when the layout could not be drawn.
    const std::shared_ptr<platform::display::Image>& activeImage() const { return _activeImage; }
    const std::shared_ptr<platform::display::Image>& inactiveImage() const { return _inactiveImage; }

protected:
    void onPreDestroy() override;

private:
    // Writes the label into the layout's "sButton.text"; a layout without it is a warning.
    void writeLabel(const platform::display::DisplayObject* root);
    void drawInactiveImage();

    std::string _layoutName;
    std::string _label;
    std::shared_ptr<platform::display::Image> _activeImage;
    std::shared_ptr<platform::display::Image> _inactiveImage;
};

} // namespace bramble
