/*
 * Sets what each scenery layer changes in UIRaceLayer: which drawing hooks it overrides, and
 * whether translate also moves a strip. Sky, decor, ground and foreground place elements, while
 * background and bush leave the hooks alone and show just their strip. The speed in use is the
 * parallaxSpeed passed to the constructor; FACTOR is a constant that the constructors do not read.
 */
#pragma once

#include "views/components/race/UIRaceLayer.hpp"

namespace bramble {

// The six layers of the race scenery, from the farthest to the nearest. Each draws its parts by
// its own counts and types; the background, bush and ground layers add a wrapping strip.

class UISkyLayer : public UIRaceLayer {
public:
    // As parallaxSpeed, this turns a base step of 30 into 0.6, which the element sprite rounds up
    // to 1 pixel.
    static constexpr double FACTOR = 0.02;
    UISkyLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
               Records raceElements);

protected:
    // Runs from drawParts inside the constructor, so it must not depend on anything set up after
    // that call.
    void drawFirstPart() override;
    void drawSecondPart() override;
};

class UIBackgroundLayer : public UIRaceLayer {
public:
    static constexpr double FACTOR = 0.2;
    static constexpr const char* HILL1 = "race_hill1";
    static constexpr const char* HILL2 = "race_hill2";
    // Design units.
    static constexpr double HILLS_BOTTOM = 684;
    UIBackgroundLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                      Records raceElements);
    // An override has to call the base version too, or the elements stop scrolling and no new
    // parts are drawn.
    void translate(double speed) override;
};

class UIDecorLayer : public UIRaceLayer {
public:
    static constexpr double FACTOR = 0.4;
    UIDecorLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                 Records raceElements);

protected:
    void drawFirstPart() override;
    void drawSecondPart() override;
};

class UIBushLayer : public UIRaceLayer {
public:
    static constexpr double FACTOR = 0.6;
    static constexpr const char* BUSH = "race_bush";
    // Design units.
    static constexpr double BUSH_TOP = 546;
    // Neighbouring bushes overlap by a fifth.
    static constexpr double SPACING = 0.8;
    UIBushLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                Records raceElements);
    void translate(double speed) override;
};

class UIGroundLayer : public UIRaceLayer {
public:
    static constexpr double FACTOR = 0.8;
    static constexpr const char* GROUND = "race_groundPart";
    // Design units.
    static constexpr double GROUND_TOP = 600;
    UIGroundLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                  Records raceElements);
    // Moves elements by whole pixels and the ground by the fraction, so the two can drift slightly
    // apart.
    void translate(double speed) override;

protected:
    void drawFirstPart() override;
    void drawSecondPart() override;
};

class UIForegroundLayer : public UIRaceLayer {
public:
    static constexpr double FACTOR = 1;
    UIForegroundLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                      Records raceElements);

protected:
    void drawFirstPart() override;
    void drawSecondPart() override;
};

} // namespace bramble
