/*
 * Drives sponsor billboards built from small sponsor records, checking the name put into their
 * text, layouts that lack the text, and their movement. Each test adds a sprite to the race
 * scenery of the fixture and builds the billboard on it with a speed factor. The texts come from a
 * catalogue installed for the whole process, so it has to be in place before the billboard is
 * built and removed after the test.
 */
#include "views/components/race/UISponsor.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/race/RaceSceneryFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

namespace race_test {
namespace {

using bramble::UISponsor;

class UISponsorTest : public RaceSceneryFixture {
protected:
    void TearDown() override
    {
        // Installed translations outlive the test object, so without this a later test would find
        // this test's sponsor text.
        platform::text::Translations::clear();
        RaceSceneryFixture::TearDown();
    }

    // World 1 and id 4 lead to the text key SPONSOR_WORLD1_ID4_TEXT. The skin picks the layout: 2
    // has the text field, 3 has none, 9 has no layout.
    static std::shared_ptr<bramble::VOSponsor> sponsor(int skinId)
    {
        auto vo = std::make_shared<bramble::VOSponsor>();
        vo->setId(4);
        vo->setWorld(1);
        vo->setSkinId(skinId);
        return vo;
    }
};

TEST_F(UISponsorTest, TheBillboardShowsItsTextWithTheAnimalsName)
{
    platform::text::Translations::install(
        platform::text::MoCatalogue::parse(
            testing_support::moFile({{"SPONSOR_WORLD1_ID4_TEXT", "Run %sheepname, run %sheepname!"}}))
            .value());
    UISponsor billboard(addSprite(), sponsor(2), 0.5);
    EXPECT_DOUBLE_EQ(billboard.contentAsContainer()->getChildAt(0)->x(), 0);
    billboard.setSheepName("Dolly");
    auto field = std::dynamic_pointer_cast<platform::display::TextField>(billboard.resolveUI("sSponsor.sText.text"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Run Dolly, run Dolly!");
    // A name holding the mark is written once, not replaced again.
    billboard.setSheepName("%sheepname");
    EXPECT_EQ(field->text(), "Run %sheepname, run %sheepname!");
}

TEST_F(UISponsorTest, ALayoutWithoutTheTextOrNoLayoutAtAllShowsNoText)
{
    UISponsor plain(addSprite(), sponsor(3), 0.5);
    EXPECT_DOUBLE_EQ(plain.contentAsContainer()->getChildAt(0)->x(), 0);
    plain.setSheepName("Dolly");
    EXPECT_FALSE(plain.canResolveUI("sSponsor.sText"));

    UISponsor missing(addSprite(), sponsor(9), 0.5);
    missing.setSheepName("Dolly");
    EXPECT_EQ(missing.contentAsContainer()->numChildren(), 0);
    EXPECT_GE(log->count("w:"), 1u);
}

TEST_F(UISponsorTest, TheBillboardStepsInWholePixelsRoundedUp)
{
    struct Case {
        double factor, speed, step;
    };
    // The step is speed times factor, rounded up: 3 x 0.5 = 1.5 gives 2, while whole products such
    // as 4 x 0.5 = 2 stay as they are.
    for (const Case& c : {Case{0.5, 3, 2}, Case{0.5, 4, 2}, Case{0.2, 30, 6}, Case{1, 0, 0}}) {
        UISponsor billboard(addSprite(), sponsor(3), c.factor);
        billboard.translate(c.speed);
        EXPECT_DOUBLE_EQ(billboard.x(), -c.step) << c.factor << " x " << c.speed;
    }
}

} // namespace
} // namespace race_test
