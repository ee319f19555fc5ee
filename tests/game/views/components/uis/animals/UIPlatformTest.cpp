/*
 * Builds a pedestal on a bare sprite and checks it from outside, through its position, its icon
 * and the warnings in the log. One test swaps the icon on the sign for both families; the other
 * steps the fixture's clock by hand through the show and hide animations. Neither test waits on
 * real time, so each expected value belongs to an exact moment on that clock.
 */
#include "views/components/uis/animals/UIPlatform.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIPlatform;

class UIPlatformTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // The fixture's own pictures go into the same list, so one atlas holds them together with
        // the pedestal's. The sizes matter, because the expected icon positions are worked out
        // from them.
        std::vector<Picture> pictures = widgetPictures();
        for (const Picture& p : std::vector<Picture>{{"platformLamb", 300, 96},
                                                     {"platformSheep", 360, 108},
                                                     {"platformSign", 160, 150},
                                                     {"icon_viking", 100, 90},
                                                     {"icon_farmer", 80, 60}})
            pictures.push_back(p);
        registerAtlas(pictures);
    }

    // Compares pointers, so 1 means the current icon hangs on the pedestal exactly once.
    static int icons(const UIPlatform& platform)
    {
        auto sprite = platform.contentAsSprite();
        int count = 0;
        for (const auto& child : sprite->children())
            if (child == platform.icon())
                ++count;
        return count;
    }
};

TEST_F(UIPlatformTest, TheIconSitsCentredOnTheSignAndIsReplacedByTheNextType)
{
    // signX centres the 160 wide sign on its plate: (300 - 160) / 2 = 70 for the lamb, (360 - 160)
    // / 2 = 100 for the sheep.
    for (const auto& [family, signX] : std::vector<std::pair<std::string, double>>{{"lamb", 70}, {"sheep", 100}}) {
        SCOPED_TRACE(family);
        // The log carries over from one family to the next, so warnings are counted from here.
        const std::size_t warned = log->count("w:");
        UIPlatform platform(addSprite(500, 500), family);
        EXPECT_EQ(platform.family, family);
        auto plate = platform.resolveUI("sPlateform");
        ASSERT_TRUE(plate);
        EXPECT_DOUBLE_EQ(plate->x(), 0);
        EXPECT_DOUBLE_EQ(plate->y(), 0);
        EXPECT_TRUE(platform.contentAsSprite()->isFlattened());

        platform.setType("viking");
        ASSERT_TRUE(platform.icon());
        EXPECT_DOUBLE_EQ(platform.icon()->x(), signX + (160 - 100) / 2.0);
        // For the 90 high viking this is -130 + 60 - 45 = -115.
        EXPECT_DOUBLE_EQ(platform.icon()->y(), -130 + 150 * 0.4 - 90 / 2.0);
        EXPECT_TRUE(platform.contentAsSprite()->isFlattened());

        const auto viking = platform.icon();
        const int children = platform.contentAsSprite()->numChildren();
        platform.setType("farmer");
        EXPECT_NE(platform.icon(), viking);
        EXPECT_EQ(viking->parent(), nullptr) << "the previous icon is released";
        EXPECT_EQ(platform.contentAsSprite()->numChildren(), children);
        EXPECT_EQ(icons(platform), 1);
        EXPECT_DOUBLE_EQ(platform.icon()->x(), signX + (160 - 80) / 2.0);
        EXPECT_EQ(log->count("w:"), warned);

        // A type without an icon shows none and warns.
        platform.setType("nobody");
        EXPECT_FALSE(platform.icon());
        EXPECT_EQ(log->count("w:"), warned + 1);
        EXPECT_TRUE(platform.contentAsSprite()->isFlattened());
        platform.destroy();
    }
}

TEST_F(UIPlatformTest, ShowRisesFromTheGroundAfterHalfASecondAndHideSinksItAway)
{
    UIPlatform platform(addSprite(500, 500));
    platform.setVisible(false);
    platform.show();
    EXPECT_TRUE(platform.visible());
    // Still inside the delay: the pedestal is already visible but fully transparent, half size and
    // 20 below its resting place.
    runtime.advance(0.25);
    EXPECT_DOUBLE_EQ(platform.y(), 520);
    EXPECT_DOUBLE_EQ(platform.scale(), 0.5);
    EXPECT_DOUBLE_EQ(platform.alpha(), 0);
    for (int frame = 0; frame < 60; ++frame)
        runtime.advance(1.0 / 60);
    EXPECT_DOUBLE_EQ(platform.y(), 500);
    EXPECT_DOUBLE_EQ(platform.scale(), 1);
    EXPECT_DOUBLE_EQ(platform.alpha(), 1);

    platform.hide();
    for (int frame = 0; frame < 40; ++frame)
        runtime.advance(1.0 / 60);
    EXPECT_FALSE(platform.visible());
    // Position and scale are back at their resting values once hidden, so a later show starts from
    // the right place.
    EXPECT_DOUBLE_EQ(platform.y(), 500);
    EXPECT_DOUBLE_EQ(platform.scale(), 1);
    // Hidden already: nothing to pop out.
    platform.hide();
    EXPECT_FALSE(platform.visible());
    platform.destroy();
}

} // namespace
} // namespace widget_test
