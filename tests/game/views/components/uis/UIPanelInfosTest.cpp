/*
 * Feeds animal records and items to the info panel and reads the result back from the clip
 * rectangles of its gauges. The fixture builds a fresh panel for each test, racer() supplies a
 * record with known shares, and span() turns a green or red segment into an x and a width. The
 * tests start from updateAnimal(), because an item is previewed against the animal given last.
 * Slides and delayed shows happen only when the test advances the runtime's time.
 */
#include "views/components/uis/UIPanelInfos.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/uis/PanelFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIPanelInfos;
using bramble::VOSkillEffect;

// Width of a full gauge. Expected spans are written as a share times this, so a change of 0.05 is
// 16 units wide.
constexpr double kW = 320;

class UIPanelInfosTest : public PanelFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the panel asks it for a sprite, and torn down only
        // after the panel has been destroyed and freed.
        PanelFixture::SetUp();
        panel = std::make_unique<UIPanelInfos>(addSprite());
    }
    void TearDown() override
    {
        panel->destroy();
        panel.reset();
        PanelFixture::TearDown();
    }

    // Attack 0.3, defense 0.5, speed 1 and agility 0.2 of their maxima, in world 2; the head item
    // worn adds 0.1 attack.
    static std::shared_ptr<bramble::VOAnimal> racer()
    {
        auto vo = animal(true, true, true);
        vo->setWorld(2);
        // Each entry is a name, a value and a maximum: 30 of 100 gives 0.3 and 10 of 50 gives 0.2.
        // The order matters too, since the tests read attack as gauge 0, defense as 1, speed as 2
        // and agility as 3.
        vo->setSkills({{"attack", 30, 100}, {"defense", 20, 40}, {"speed", 90, 90}, {"agility", 10, 50}});
        auto worn = item(true, true);
        worn->setId(41);
        worn->setSkillsEffect({VOSkillEffect("attack", 0.1)});
        vo->setAnimalsItems({worn});
        return vo;
    }

    // The visible clip of the segment, or nothing when hidden.
    static std::optional<std::pair<double, double>> span(bramble::BasicUI* segment)
    {
        // A hidden segment gives no value rather than a width of zero, so the tests can tell
        // hidden from empty.
        if (!segment->visible())
            return std::nullopt;
        // The clip is used without a check, so a visible segment must have one.
        const auto clip = segment->clipRect();
        return std::make_pair(clip->x, clip->width);
    }

    std::unique_ptr<UIPanelInfos> panel;
};

TEST_F(UIPanelInfosTest, TheAnimalsGaugesShowItsSharesWithTheWornItems)
{
    EXPECT_DOUBLE_EQ(panel->jaugeSize().x, kW);
    EXPECT_FALSE(panel->touchable());
    // Before any record the panel waits exactly one panel width to the left of zero, with full
    // gauges and no coloured segments.
    EXPECT_DOUBLE_EQ(panel->x(), -panel->panelWidth());
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(panel->jauge(i)->clipRect()->width, kW) << i;
        EXPECT_FALSE(panel->jaugeGreen(i)->visible());
        EXPECT_FALSE(panel->jaugeRed(i)->visible());
    }
    panel->updateAnimal(racer());
    EXPECT_EQ(panel->txtTitle()->text(), "Dolly");
    // World 2 of the record is displayed as 3, so the text counts from one.
    EXPECT_EQ(panel->txtWorld()->text(), "3");
    // Attack is 0.3 of its own plus 0.1 from the worn item; the other three are the bare shares.
    const double shares[] = {0.4, 0.5, 1, 0.2};
    for (int i = 0; i < 4; ++i) {
        const auto clip = panel->jauge(i)->clipRect();
        EXPECT_DOUBLE_EQ(clip->x, 0) << i;
        EXPECT_NEAR(clip->width, kW * shares[i], 1e-9) << i;
        EXPECT_DOUBLE_EQ(clip->height, 40);
    }
    EXPECT_TRUE(panel->back()->contentAsSprite()->isFlattened());
    EXPECT_TRUE(panel->visible());
    // The panel slides in over time. By 0.6 s it has reached its resting place at 40.
    runtime.advance(0.6);
    EXPECT_DOUBLE_EQ(panel->x(), 40);
}

// Previews on a gauge, the head item worn giving 0.1 attack: the item shown replaces it.
TEST_F(UIPanelInfosTest, AnItemNotWornPreviewsWhatWearingItWouldChange)
{
    using Span = std::optional<std::pair<double, double>>;
    // The spans are x and width on the gauge, and no value means that the segment must be hidden.
    struct Case {
        const char* name;
        std::vector<VOSkillEffect> effects;
        std::string group;
        Span attackGreen, attackRed, speedGreen, agilityGreen;
    };
    // The new share is the bare one plus the item's effect, without the worn item's if both are of
    // one group. Attack 0.05 on the head gives 0.35 against the current 0.4, so red starts at 112
    // and is 16 wide. Attack 0.3 gives 0.6, so green starts at 128 and is 64 wide.
    const std::vector<Case> cases = {
        {"smaller than the worn one: red from the new share to the current",
         {{"attack", 0.05}},
         "head",
         std::nullopt,
         std::make_pair(kW * 0.35, kW * 0.05),
         std::nullopt,
         std::nullopt},
        {"larger: green from the current share to the new",
         {{"attack", 0.3}},
         "head",
         std::make_pair(kW * 0.4, kW * 0.2),
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"another group keeps the worn item",
         {{"attack", 0.05}, {"agility", 0.1}},
         "foot",
         std::make_pair(kW * 0.4, kW * 0.05),
         std::nullopt,
         std::nullopt,
         std::make_pair(kW * 0.2, kW * 0.1)},
        {"a full skill gains nothing",
         {{"speed", 0.2}},
         "foot",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"no effect on attack loses the worn one's",
         {{"speed", 0.2}},
         "head",
         std::nullopt,
         std::make_pair(kW * 0.3, kW * 0.1),
         std::nullopt,
         std::nullopt},
    };
    panel->updateAnimal(racer());
    // The same panel and animal serve all the cases, so a segment left over from the case before
    // would fail the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = item(true, false);
        shown->setGroupItem(c.group);
        shown->setSkillsEffect(c.effects);
        panel->updateItem(shown);
        // The assertion returns from the lambda only. A wrong visibility ends that one comparison,
        // and the gauges after it are still checked.
        const auto near = [](const Span& got, const Span& expected) {
            ASSERT_EQ(got.has_value(), expected.has_value());
            if (got) {
                EXPECT_NEAR(got->first, expected->first, 1e-9);
                EXPECT_NEAR(got->second, expected->second, 1e-9);
            }
        };
        near(span(panel->jaugeGreen(0)), c.attackGreen);
        near(span(panel->jaugeRed(0)), c.attackRed);
        near(span(panel->jaugeGreen(2)), c.speedGreen);
        near(span(panel->jaugeRed(2)), std::nullopt);
        near(span(panel->jaugeGreen(3)), c.agilityGreen);
        near(span(panel->jaugeGreen(1)), std::nullopt);
        near(span(panel->jaugeRed(1)), std::nullopt);
        // The gauges keep the animal's shares.
        EXPECT_NEAR(panel->jauge(0)->clipRect()->width, kW * 0.4, 1e-9);
    }
}

TEST_F(UIPanelInfosTest, AWornItemOnlyNamesItselfAndNoneHidesThePanel)
{
    panel->updateAnimal(racer());
    auto larger = item(true, false);
    larger->setSkillsEffect({{"attack", 0.3}});
    panel->updateItem(larger);
    EXPECT_EQ(panel->txtTitle()->text(), "Horned helmet");
    // Makes sure a preview is really there, otherwise the hidden segments checked further down
    // would prove nothing.
    ASSERT_TRUE(panel->jaugeGreen(0)->visible());

    auto worn = item(true, true);
    // The effect equals the larger item's, so being worn is what makes the difference: the title
    // is set but no segment is drawn.
    worn->setSkillsEffect({{"attack", 0.3}});
    panel->updateItem(worn);
    EXPECT_EQ(panel->txtTitle()->text(), "Horned helmet");
    EXPECT_EQ(panel->txtWorld()->text(), "3");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(panel->jaugeGreen(i)->visible()) << i;
        EXPECT_FALSE(panel->jaugeRed(i)->visible()) << i;
    }
    EXPECT_TRUE(panel->visible());

    // Brings the green segment back, so that the null item has a preview to clear.
    panel->updateItem(larger);
    panel->updateItem(nullptr);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(panel->jaugeGreen(0)->visible());
    // Hiding puts the panel back at its start at once; no time is advanced here.
    EXPECT_DOUBLE_EQ(panel->x(), -panel->panelWidth());
    panel->updateAnimal(racer());
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->txtTitle()->text(), "Dolly");

    // A null animal hides the panel and is also forgotten as the base for previews, so the item
    // that follows cannot bring the panel back.
    panel->updateAnimal(nullptr);
    EXPECT_FALSE(panel->visible());
    // No animal to preview on.
    panel->updateItem(larger);
    EXPECT_FALSE(panel->visible());
}

TEST_F(UIPanelInfosTest, AHideCancelsTheDelayedShow)
{
    panel->updateAnimal(racer());
    panel->showWithDelay(0.5);
    panel->hide();
    // One second is well past the 0.5 s delay, so a show still pending would have made the panel
    // visible.
    runtime.advance(1);
    EXPECT_FALSE(panel->visible());
    // The hide cancels only the show that was pending; a new delayed show works as usual.
    panel->showWithDelay(0.5);
    runtime.advance(0.6);
    EXPECT_TRUE(panel->visible());
}

} // namespace
} // namespace widget_test
