/*
 * Gives the six scenery layers their own mix of elements and, for three of them, a strip of
 * repeated images. Each constructor builds the base with Deferred and then calls drawParts, which
 * runs the class's own drawing hooks; these shuffle the pool through the base and place a row of
 * types. A strip is built after that, from a texture that may be missing, in which case the layer
 * goes without one. Layers with a strip extend translate so that it scrolls along with the
 * elements.
 */
#include "views/components/race/UIRaceLayers.hpp"

#include "vantel/convertXHD.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"

#include <cmath>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// `count` copies of the image side by side, `spacing` apart, centred on a stage of that width.
std::shared_ptr<display::QuadBatch> repeatedStrip(display::Image& image, double spacing, int count,
                                                  double stageWidth)
{
    auto strip = std::make_shared<display::QuadBatch>();
    for (int i = 0; i < count; ++i) {
        image.setX(i * spacing);
        strip->addQuad(image);
    }
    // A strip 2400 wide on a stage of 1000 starts at -700, with equal lengths beyond both edges.
    strip->setX(-(strip->width() / 2 - stageWidth / 2));
    return strip;
}

// Twice the copies needed to cover the stage, so that half the strip can wrap unseen.
int coveringCount(double spacing, double stageWidth)
{
    // A spacing of 300 on a stage of 1000 needs 4 copies, so 8 are made and half of them span
    // 1200. Half the strip must be at least a stage wide, or a gap would open on the right just
    // before the wrap. A spacing of zero or less gives no copies and avoids the division.
    return spacing > 0 ? 2 * static_cast<int>(std::ceil(stageWidth / spacing)) : 0;
}

} // namespace

UISkyLayer::UISkyLayer(std::shared_ptr<display::DisplayObject> content, int layer, double parallaxSpeed,
                       Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    // The base constructor has finished here, so drawParts reaches the overrides of this class.
    drawParts();
}

void UISkyLayer::drawFirstPart()
{
    UIRaceLayer::drawFirstPart();
    // Types are placed in the order listed, so where depths are equal the big decor takes its room
    // first and clouds fill what is left. The counts are upper limits: an empty pool or a crowded
    // part yields fewer.
    placeRow({{"bigDecor", 1, 3}, {"cloud", 4, 8}}, 0, firstPartEnd());
}

void UISkyLayer::drawSecondPart()
{
    UIRaceLayer::drawSecondPart();
    placeRow({{"bigDecor", 1, 3}, {"cloud", 3, 8}}, laterPartStart(), laterPartEnd());
}

UIBackgroundLayer::UIBackgroundLayer(std::shared_ptr<display::DisplayObject> content, int layer,
                                     double parallaxSpeed, Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    // This class does not override the drawing hooks, so the call only shuffles the pool and no
    // element is placed; the hills are all the layer shows.
    drawParts();
    auto hill1 = stripImage(HILL1);
    auto hill2 = stripImage(HILL2);
    if (!hill1 || !hill2)
        return;
    auto strip = std::make_shared<display::QuadBatch>();
    double x = 0;
    for (int i = 0; i < 10; ++i) {
        // One first hill and four second hills, laid out twice. With widths of 400 and 300 the
        // pattern is 1600 long and the strip 3200.
        display::Image& image = i % 5 == 0 ? *hill1 : *hill2;
        image.setX(x);
        // Aligns the lower edges, so hills of different heights stand on one line.
        image.setY(convertXHD(HILLS_BOTTOM) - image.height());
        strip->addQuad(image);
        x += image.width();
    }
    // Both halves are the same sequence, so half the width is one pattern. It is read before the
    // strip is moved into setStrip.
    const double period = strip->width() / 2;
    setStrip(std::move(strip), period, false);
}

void UIBackgroundLayer::translate(double speed)
{
    UIRaceLayer::translate(speed);
    // The base moves only the element sprite, so the strip needs its own step.
    moveStrip(speed);
}

UIDecorLayer::UIDecorLayer(std::shared_ptr<display::DisplayObject> content, int layer, double parallaxSpeed,
                           Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    drawParts();
}

void UIDecorLayer::drawFirstPart()
{
    UIRaceLayer::drawFirstPart();
    placeRow({{"tree", 2, 4}, {"bigDecor", 2, 3}}, 0, firstPartEnd());
}

void UIDecorLayer::drawSecondPart()
{
    UIRaceLayer::drawSecondPart();
    placeRow({{"tree", 2, 5}, {"bigDecor", 2, 3}}, laterPartStart(), laterPartEnd());
}

UIBushLayer::UIBushLayer(std::shared_ptr<display::DisplayObject> content, int layer, double parallaxSpeed,
                         Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    drawParts();
    auto bush = stripImage(BUSH);
    if (!bush)
        return;
    bush->setY(0);
    const double spacing = SPACING * bush->width();
    const int count = coveringCount(spacing, stageWidth());
    auto strip = repeatedStrip(*bush, spacing, count, stageWidth());
    strip->setY(convertXHD(BUSH_TOP));
    // Half the strip's width would be too long, as the last copy sticks out past its spacing.
    // Bushes 200 wide stand 160 apart; 14 of them on a stage of 1000 repeat after 1120, while half
    // the width is 1140.
    setStrip(std::move(strip), spacing * count / 2, false);
}

void UIBushLayer::translate(double speed)
{
    UIRaceLayer::translate(speed);
    moveStrip(speed);
}

UIGroundLayer::UIGroundLayer(std::shared_ptr<display::DisplayObject> content, int layer, double parallaxSpeed,
                             Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    drawParts();
    auto ground = stripImage(GROUND);
    if (!ground)
        return;
    // A width of 256.7 becomes 256, which puts the copies a whole 255 apart.
    ground->setWidth(std::floor(ground->width()));
    // One pixel of overlap hides the seams.
    const double spacing = ground->width() - 1;
    const int count = coveringCount(spacing, stageWidth());
    auto strip = repeatedStrip(*ground, spacing, count, stageWidth());
    strip->setY(convertXHD(GROUND_TOP));
    // The strip goes below the elements, so ads and small decor are drawn over the ground.
    setStrip(std::move(strip), spacing * count / 2, true);
}

void UIGroundLayer::translate(double speed)
{
    UIRaceLayer::translate(speed);
    moveStrip(speed);
}

void UIGroundLayer::drawFirstPart()
{
    UIRaceLayer::drawFirstPart();
    // The margin applies to the first part only; later parts start off screen and use their full
    // width.
    placeRow({{"ad", 1, 1}, {"smallDecor", 2, 5}}, firstPartMargin(), firstPartEnd());
}

void UIGroundLayer::drawSecondPart()
{
    UIRaceLayer::drawSecondPart();
    placeRow({{"ad", 1, 1}, {"smallDecor", 2, 5}}, laterPartStart(), laterPartEnd());
}

UIForegroundLayer::UIForegroundLayer(std::shared_ptr<display::DisplayObject> content, int layer,
                                     double parallaxSpeed, Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    drawParts();
}

void UIForegroundLayer::drawFirstPart()
{
    UIRaceLayer::drawFirstPart();
    placeRow({{"smallDecor", 2, 5}}, firstPartMargin(), firstPartEnd());
}

void UIForegroundLayer::drawSecondPart()
{
    UIRaceLayer::drawSecondPart();
    placeRow({{"smallDecor", 2, 5}}, laterPartStart(), laterPartEnd());
}

} // namespace bramble
