/*
 * Drives the race layers through construction, translate and destroy, and checks where their
 * elements and strips end up. A layer scatters pooled elements over two parts, each W wide;
 * translate moves its sprite left until a wrap shifts the elements back by W, returns those too
 * far behind to the pool and fills a new part ahead. Scripted draws pin exact positions, while
 * seeded ones serve checks of ranges, counts and identity.
 */
#include "views/components/race/UIRaceLayers.hpp"

#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/race/RaceSceneryFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace race_test {
namespace {

using bramble::UIRaceLayer;
using Records = UIRaceLayer::Records;

class UIRaceLayerTest : public RaceSceneryFixture {};

TEST_F(UIRaceLayerTest, RandomWholeRoundsTheScaledDrawToEveryNumberFromAToB)
{
    struct Case {
        int a, b;
        double draw;
        int expected;
    };
    // Each whole number owns an equal slice of the draw: from 1 to 3 the limits are 1/3 and 2/3,
    // so 0.3333 still gives 1 and 0.34 gives 2. A draw just under 1 must not pass b.
    for (const Case& c : {Case{1, 3, 0.0, 1}, Case{1, 3, 0.3333, 1}, Case{1, 3, 0.34, 2}, Case{1, 3, 0.9999, 3},
                          Case{4, 8, 0.5, 6}, Case{0, 1920, 0.9999999, 1920}, Case{2, 2, 0.7, 2}}) {
        script({c.draw});
        EXPECT_EQ(UIRaceLayer::randomWhole(c.a, c.b), c.expected) << c.a << "-" << c.b << " at " << c.draw;
    }
    seed(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(UIRaceLayer::randomWhole(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(UIRaceLayerTest, AnElementIsItsLayoutMovedToXZeroAndCloudsAndTreesShiftUpOrDown)
{
    struct Case {
        const char* type;
        std::vector<double> draws;
        double scale;
        double y;
    };
    // The first draw picks the direction, up for 0.2 and down for 0.7. The second sets the
    // distance, which grows with the scale: 0.5 moves by 15 at scale 1 and by 30 at scale 2. A
    // bigDecor given such draws stays at y 0.
    for (const Case& c : {Case{"cloud", {0.2, 0.5}, 1, -15}, Case{"tree", {0.7, 0.5}, 1, 15},
                          Case{"cloud", {0.9, 0.99}, 1, 29}, Case{"tree", {0.1, 0.5}, 2, -30},
                          Case{"bigDecor", {0.2, 0.5}, 1, 0}}) {
        bramble::GetVantelAssets::setScaleFactor(c.scale);
        script(c.draws);
        bramble::UIRaceElement element(addSprite(), record(c.type, 1));
        ASSERT_TRUE(element.built());
        // The layout puts this child at x 37; with that offset removed, the element's own x marks
        // its left edge.
        EXPECT_DOUBLE_EQ(element.contentAsContainer()->getChildAt(0)->x(), 0) << c.type;
        EXPECT_DOUBLE_EQ(element.y(), c.y) << c.type << " at scale " << c.scale;
    }
}

// The sky layer draws its pool order, a "bigDecor" count, then each element's tries.
TEST_F(UIRaceLayerTest, ElementsOfOneDepthNeverOverlapButMayTouch)
{
    struct Case {
        const char* name;
        int secondDepth;
        std::vector<double> triesOfSecond;
        std::vector<double> expectedX;
    };
    // Ten draws use up the tries one element has in a part. At 0 and at 99 each try collides with
    // the first element's span of 0 to 100; nineThen500 fails nine times at 50 and fits at 500.
    const std::vector<double> tenAt0(10, drawFor(0, 0, W));
    const std::vector<double> tenAt99(10, drawFor(99, 0, W));
    std::vector<double> nineThen500(9, drawFor(50, 0, W));
    nineThen500.push_back(drawFor(500, 0, W));
    for (const Case& c : {
             Case{"touching", 0, {drawFor(100, 0, W)}, {0, 100}},
             Case{"the same span", 0, tenAt0, {0, W}},
             Case{"one pixel over", 0, tenAt99, {0, W}},
             Case{"a free place at the tenth try", 0, nineThen500, {0, 500}},
             Case{"another depth", 1, {drawFor(0, 0, W)}, {0, 0}},
         }) {
        std::vector<double> draws{0, 0.5, drawFor(0, 0, W)};
        draws.insert(draws.end(), c.triesOfSecond.begin(), c.triesOfSecond.end());
        script(draws);
        bramble::UISkyLayer sky(addSprite(), 5, bramble::UISkyLayer::FACTOR,
                                {record("bigDecor", 1, 0), record("bigDecor", 1, c.secondDepth)});
        // An element with no free place goes back to the pool and is the next one placed: at W,
        // the start of the second part.
        EXPECT_EQ(placedX(sky), c.expectedX) << c.name;
        EXPECT_TRUE(sky.pool().empty()) << c.name;
        EXPECT_EQ(sky.elementSprite()->numChildren(), 2) << c.name;
        EXPECT_TRUE(sky.elementSprite()->isFlattened()) << c.name;
        EXPECT_FALSE(sky.first());
    }
}

using LayerMaker = std::function<std::unique_ptr<UIRaceLayer>(std::shared_ptr<platform::display::Sprite>, Records)>;

// Gives the constructors of different layer classes one signature, so that a single table of cases
// can mix them. The index is fixed at 0 and the factor is the class's own.
template <class Layer> LayerMaker maker()
{
    return [](std::shared_ptr<platform::display::Sprite> content, Records records) {
        return std::make_unique<Layer>(std::move(content), 0, Layer::FACTOR, std::move(records));
    };
}

TEST_F(UIRaceLayerTest, GroundAndForegroundKeepAScaledMarginFreeInTheFirstPartOnly)
{
    struct Case {
        const char* name;
        LayerMaker make;
        const char* type;
        double scale;
        double firstX;
    };
    // The margin is 100 times the scale, so 1.5 gives 150 and 0.75 gives 75. Decor and sky have
    // none and start at 0.
    for (const Case& c : {Case{"ground", maker<bramble::UIGroundLayer>(), "ad", 1, 100},
                          Case{"ground", maker<bramble::UIGroundLayer>(), "ad", 1.5, 150},
                          Case{"foreground", maker<bramble::UIForegroundLayer>(), "smallDecor", 1, 100},
                          Case{"foreground", maker<bramble::UIForegroundLayer>(), "smallDecor", 0.75, 75},
                          Case{"decor", maker<bramble::UIDecorLayer>(), "bigDecor", 1.5, 0},
                          Case{"sky", maker<bramble::UISkyLayer>(), "bigDecor", 1, 0}}) {
        bramble::GetVantelAssets::setScaleFactor(c.scale);
        // Every draw 0: each placement takes its lowest x, and one copy per part is placed.
        script({0});
        auto layer = c.make(addSprite(), {record(c.type, 2)});
        EXPECT_EQ(placedX(*layer), (std::vector<double>{c.firstX, W})) << c.name << " at scale " << c.scale;
    }
}

TEST_F(UIRaceLayerTest, AnExhaustedPoolPlacesFewerAndUnnamedTypesStayInThePool)
{
    // Three copies of other depths, and a count of 5 drawn.
    script({0, 0, 0.99, 0, 0, 0});
    bramble::UIForegroundLayer foreground(addSprite(), 0, 1,
                                          {record("smallDecor", 1, 0), record("smallDecor", 1, 1),
                                           record("smallDecor", 1, 2)});
    EXPECT_EQ(foreground.usedUis().size(), 3u);
    EXPECT_TRUE(foreground.pool().empty());

    seed(11);
    // Of these types the ground layer places only the ad; two startPoint copies and one endPoint
    // make the 3 left in the pool.
    bramble::UIGroundLayer ground(addSprite(), 1, 0.8,
                                  {record("startPoint", 2), record("endPoint", 1), record("ad", 1, 3)});
    ASSERT_EQ(ground.usedUis().size(), 1u);
    EXPECT_EQ(ground.usedUis()[0]->vo()->type(), "ad");
    ASSERT_EQ(ground.pool().size(), 3u);
    for (const auto& element : ground.pool())
        EXPECT_NE(element->vo()->type(), "ad");

    bramble::UIBushLayer bush(addSprite(), 2, 0.6, {record("bush", 4)});
    EXPECT_TRUE(bush.usedUis().empty());
    EXPECT_EQ(bush.pool().size(), 4u);
    EXPECT_EQ(bush.elementSprite()->numChildren(), 0);
}

TEST_F(UIRaceLayerTest, AMissingLayoutOrStripTextureWarnsAndPlacesNothing)
{
    seed(5);
    bramble::UIForegroundLayer foreground(addSprite(), 0, 1, {record("smallDecor", 3, 0, "noSuchLayout")});
    EXPECT_TRUE(foreground.pool().empty());
    EXPECT_TRUE(foreground.usedUis().empty());
    // One warning covers the whole record, not each of its 3 copies.
    EXPECT_EQ(log->count("w:Warning : UIRaceLayer -> no layout \"noSuchLayout\" for the \"smallDecor\" elements"),
              1u);
    // At factor 1 this passes W, so a wrap runs with an empty pool.
    foreground.translate(3000);

    // Strip textures are looked up during construction, so the atlas has to go before the layers
    // are made.
    bramble::GetVantelAssets::removeTextureAtlas("widgetsTest");
    bramble::UIBackgroundLayer hills(addSprite(), 4, 0.2, {});
    bramble::UIBushLayer bushes(addSprite(), 2, 0.6, {});
    bramble::UIGroundLayer ground(addSprite(), 1, 0.8, {});
    for (const UIRaceLayer* layer : {static_cast<UIRaceLayer*>(&hills), static_cast<UIRaceLayer*>(&bushes),
                                     static_cast<UIRaceLayer*>(&ground)})
        EXPECT_EQ(layer->strip(), nullptr);
    for (const char* texture : {"race_hill1", "race_bush", "race_groundPart"})
        EXPECT_EQ(log->count(std::string("w:Warning : UIRaceLayer -> no texture \"") + texture + "\""), 1u)
            << texture;
    ground.translate(3000);
}

TEST_F(UIRaceLayerTest, ElementsStepInWholePixelsRoundedUp)
{
    struct Case {
        LayerMaker make;
        double speed;
        double step;
    };
    // The step is speed times factor, rounded up in each call and not on the sum: the foreground
    // at 12.5 moves 13 twice, which makes 26 and not 25.
    for (const Case& c : {Case{maker<bramble::UISkyLayer>(), 1, 1}, Case{maker<bramble::UISkyLayer>(), 50, 1},
                          Case{maker<bramble::UISkyLayer>(), 51, 2}, Case{maker<bramble::UISkyLayer>(), 0, 0},
                          Case{maker<bramble::UIDecorLayer>(), 15, 6}, Case{maker<bramble::UIBushLayer>(), 7, 5},
                          Case{maker<bramble::UIForegroundLayer>(), 12.5, 13}}) {
        seed(1);
        auto layer = c.make(addSprite(), {});
        layer->translate(c.speed);
        layer->translate(c.speed);
        EXPECT_DOUBLE_EQ(layer->elementSprite()->x(), -2 * c.step) << c.speed << " at " << layer->parallaxSpeed();
    }
}

TEST_F(UIRaceLayerTest, AWrapKeepsTheElementsOnScreenInPlaceAndScattersANewPartAhead)
{
    seed(7);
    bramble::UIForegroundLayer layer(addSprite(), 0, 1, {record("smallDecor", 20, 0), record("smallDecor", 20, 1)});
    const std::size_t total = layer.pool().size() + layer.usedUis().size();
    ASSERT_EQ(total, 40u);
    // The first part's elements that will lie more than W behind after two wraps.
    std::set<const bramble::UIRaceElement*> leftBehind;
    // Each wrap takes W off an element's x, so after two wraps one that ended before W ends before
    // -W, the limit for going back to the pool. One that reaches past W stays.
    for (const auto& element : layer.usedUis())
        if (element->x() + element->width() < W)
            leftBehind.insert(element.get());
    ASSERT_FALSE(leftBehind.empty());

    // Element x is relative to the sprite and a wrap changes both, so only their sum can be
    // compared across it.
    auto onStage = [&layer] {
        std::map<const bramble::UIRaceElement*, double> at;
        for (const auto& element : layer.usedUis())
            at[element.get()] = element->x() + layer.elementSprite()->x();
        return at;
    };
    // This call stays short of W. The next reaches -2000 and wraps to -80: an element at x 1500
    // goes from 500 on stage to (1500 - 1920) - 80 = -500, exactly 1000 further left.
    layer.translate(1000);
    const auto before = onStage();
    ASSERT_FALSE(before.empty());
    layer.translate(1000);
    EXPECT_DOUBLE_EQ(layer.elementSprite()->x(), -80);
    EXPECT_TRUE(layer.elementSprite()->isFlattened());
    int kept = 0;
    int added = 0;
    for (const auto& element : layer.usedUis()) {
        const double x = element->x() + layer.elementSprite()->x();
        if (auto was = before.find(element.get()); was != before.end()) {
            EXPECT_DOUBLE_EQ(x, was->second - 1000);
            ++kept;
        } else {
            // The new part lies between W and 2 W of the sprite, beyond the right edge.
            EXPECT_GE(element->x(), W);
            EXPECT_LE(element->x(), 2 * W);
            ++added;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(kept), before.size());
    EXPECT_GT(added, 0);

    // At the next wrap the first part's elements lie more than W behind and go back to the pool.
    for (int frame = 0; frame < 2; ++frame)
        layer.translate(1000);
    EXPECT_DOUBLE_EQ(layer.elementSprite()->x(), -160);
    EXPECT_EQ(layer.pool().size() + layer.usedUis().size(), total);
    EXPECT_EQ(static_cast<std::size_t>(layer.elementSprite()->numChildren()), layer.usedUis().size());
    for (const auto& element : layer.usedUis())
        EXPECT_GE(element->x() + element->width(), -W);
    for (const auto& element : layer.pool())
        EXPECT_EQ(element->content()->parent(), nullptr);
    // Matching by pointer shows that these very elements came back and that none was placed again
    // in the same wrap.
    for (const auto& element : layer.pool())
        leftBehind.erase(element.get());
    EXPECT_TRUE(leftBehind.empty());
}

TEST_F(UIRaceLayerTest, StripsAreCentredBatchesThatMoveByTheExactFractionAndWrapByTheirPeriod)
{
    struct Case {
        const char* name;
        LayerMaker make;
        int quads;
        double x;
        double period;
        int index;
        double wrapSpeed;
    };
    // Centring gives (1920 - 4050) / 2 = -1065 for the bushes and (1920 - 3871) / 2 = -975.5 for
    // the ground. A period is half the quads times the spacing, 10 x 200 = 2000 and 15 x 129 =
    // 1935, so the second half repeats the first and the jump does not show.
    for (const Case& c : {
             // 2 x (300 + 4 x 200) wide, from x 0; wraps at half.
             Case{"hills", maker<bramble::UIBackgroundLayer>(), 10, 0, 1100, 1, 6000},
             // Spacing 200, 2 x 10 bushes, 4050 wide.
             Case{"bushes", maker<bramble::UIBushLayer>(), 20, -1065, 2000, 1, 2000},
             // Spacing 129, 2 x 15 parts, 3871 wide, below the elements.
             Case{"ground", maker<bramble::UIGroundLayer>(), 30, -975.5, 1935, 0, 1500},
         }) {
        seed(2);
        auto content = addSprite();
        auto layer = c.make(content, {});
        auto strip = layer->strip();
        ASSERT_NE(strip, nullptr) << c.name;
        EXPECT_EQ(strip->numQuads(), c.quads) << c.name;
        EXPECT_DOUBLE_EQ(strip->x(), c.x) << c.name;
        EXPECT_DOUBLE_EQ(layer->stripPeriod(), c.period) << c.name;
        // Index 0 draws the strip beneath the element sprite, index 1 above it.
        EXPECT_EQ(content->getChildIndex(strip.get()), c.index) << c.name;

        const double factor = layer->parallaxSpeed();
        layer->translate(c.wrapSpeed);
        // Each wrapSpeed causes one wrap. For the hills at factor 0.2, 6000 moves the strip to
        // -1200 and the period brings it back to -100.
        EXPECT_DOUBLE_EQ(strip->x(), c.x - c.wrapSpeed * factor + c.period) << c.name;
        const double wrapped = strip->x();
        layer->translate(7);
        EXPECT_DOUBLE_EQ(strip->x(), wrapped - 7 * factor) << c.name;
    }
}

TEST_F(UIRaceLayerTest, HillsAlternateAndSitOnOneLine)
{
    seed(2);
    bramble::UIBackgroundLayer hills(addSprite(), 4, 0.2, {});
    const auto& vertices = hills.strip()->vertices();
    double x = 0;
    for (int k = 0; k < 10; ++k) {
        // Each group of five is one hill of 300 by 100 and four of 200 by 120. Taking the height
        // from 684 lines up their bottoms, with tops at 584 and 564. A quad has four vertices,
        // hence the index 4 * k.
        const double height = k % 5 == 0 ? 100 : 120;
        EXPECT_DOUBLE_EQ(vertices[4 * k].x, x) << k;
        EXPECT_DOUBLE_EQ(vertices[4 * k].y, 684 - height) << k;
        x += k % 5 == 0 ? 300 : 200;
    }
    bramble::UIBushLayer bushes(addSprite(), 2, 0.6, {});
    EXPECT_DOUBLE_EQ(bushes.strip()->y(), 546);
    bramble::UIGroundLayer ground(addSprite(), 1, 0.8, {});
    EXPECT_DOUBLE_EQ(ground.strip()->y(), 600);
}

TEST_F(UIRaceLayerTest, DestroyReleasesThePoolAndThePlacedElements)
{
    seed(9);
    bramble::UIForegroundLayer layer(addSprite(), 0, 1, {record("smallDecor", 6)});
    // Weak pointers watch the elements without keeping them alive; shared ones would hold
    // expired() at false whatever destroy did. They are gathered first, while the layer still
    // lists its elements.
    std::vector<std::weak_ptr<bramble::UIRaceElement>> elements;
    for (const auto* list : {&layer.pool(), &layer.usedUis()})
        for (const auto& element : *list)
            elements.push_back(element);
    layer.destroy();
    EXPECT_EQ(layer.elementSprite(), nullptr);
    for (const auto& element : elements)
        EXPECT_TRUE(element.expired());
}

} // namespace
} // namespace race_test
