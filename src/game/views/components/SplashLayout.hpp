#pragma once

#include <memory>

namespace platform::display {
class Image;
class Sprite;
class TextField;
} // namespace platform::display

namespace bramble {

class SpriteVantel;
class UIWaitingPoints;

// What the splash and the intro share: the splash picture across the stage's width, and a
// "Loading" text with small black waiting dots at the lower right corner.
class SplashLayout {
public:
    static constexpr const char* TEXTURE = "splash";
    static constexpr const char* LOADING_TEXT = "Loading";
    static constexpr const char* FONT = "MrBubbleFont";
    // Design units.
    static constexpr double FONT_SIZE = 60;
    static constexpr double TEXT_WIDTH = 500;
    static constexpr double TEXT_HEIGHT = 200;
    static constexpr double MARGIN_RIGHT = 50;
    static constexpr double MARGIN_BOTTOM = 30;
    static constexpr double POINTS_SCALE = 0.5;

    explicit SplashLayout(SpriteVantel& screen);
    ~SplashLayout();
    SplashLayout(const SplashLayout&) = delete;
    SplashLayout& operator=(const SplashLayout&) = delete;

    // Null when no splash texture is registered.
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }
    const std::shared_ptr<platform::display::TextField>& loading() const { return _loading; }
    // The dots' container.
    const std::shared_ptr<platform::display::Sprite>& points() const { return _pointsHolder; }

    // Stops the dots; once.
    void destroy();

    // The stage's size as the application knows it, else the current stage's.
    static double stageWidth();
    static double stageHeight();

private:
    std::shared_ptr<platform::display::Image> _picture;
    std::shared_ptr<platform::display::TextField> _loading;
    std::shared_ptr<platform::display::Sprite> _pointsHolder;
    std::unique_ptr<UIWaitingPoints> _points;
};

} // namespace bramble
