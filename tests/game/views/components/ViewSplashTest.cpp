/*
 * Requests the splash screen through events and checks its layer, its layout and its removal. One
 * shared helper checks the text and the dots, with and without the picture, so both cases must
 * place them alike. Time is advanced by hand to find when touch comes back after a build.
 */
#include "views/components/ViewSplash.hpp"

#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIWaitingPoints.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

using bramble::EventUI;
using bramble::SplashLayout;
using bramble::ViewSplash;

class ViewSplashTest : public ShellScreensFixture {};

// The picture across the stage, "Loading" and the dots at the lower right, the dots after the
// text near its baseline.
void expectSplashLayout(const SplashLayout& layout)
{
    const auto& text = *layout.loading();
    const auto& dots = *layout.points();
    EXPECT_EQ(text.text(), "Loading");
    EXPECT_EQ(text.fontName(), "MrBubbleFont");
    EXPECT_DOUBLE_EQ(text.fontSize(), 60);
    EXPECT_EQ(dots.numChildren(), 3);
    EXPECT_DOUBLE_EQ(dots.scaleX(), 0.5);
    // The text's lower edge is 30 units above the bottom of a stage 600 high.
    EXPECT_DOUBLE_EQ(text.y() + text.height(), 600 - 30);
    // The dots are placed by their middle, hence the half width. If they are 60 wide, they stand
    // at 720 and the text ends at 690.
    EXPECT_DOUBLE_EQ(dots.x(), text.x() + text.width() + dots.width() / 2);
    EXPECT_NEAR(dots.x() + dots.width() / 2, 800 - 50, 1e-9) << "the dots end 50 units from the edge";
    // Four fifths down the text: with a height of 60 and a top at 510, the dots stand at 558.
    EXPECT_DOUBLE_EQ(dots.y(), text.y() + text.height() - text.height() / 5);
}

TEST_F(ViewSplashTest, TheFirstStepsShowShowsTheSplashPictureAcrossTheStage)
{
    // As the first start-up step sends it: the class by name, no record.
    request(EventUI::SHOW, "ViewSplash");
    auto splash = live<ViewSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(childrenOf("high"), Names{"ViewSplash"});
    ASSERT_NE(splash->layout(), nullptr);
    const auto& picture = splash->layout()->picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture(), bramble::GetVantelAssets::getTexture("splash"));
    EXPECT_DOUBLE_EQ(picture->x(), 0);
    EXPECT_DOUBLE_EQ(picture->y(), 0);
    EXPECT_DOUBLE_EQ(picture->width(), 800);
    EXPECT_DOUBLE_EQ(picture->height(), 400) << "the height follows the width's scale";
    EXPECT_TRUE(splash->layout()->loading()->visible());
    EXPECT_TRUE(splash->layout()->points()->visible());
    expectSplashLayout(*splash->layout());

    // The start-up's hide takes it away once; a second removal does nothing.
    request(EventUI::HIDE, "ViewSplash");
    EXPECT_EQ(live<ViewSplash>(), nullptr);
    EXPECT_TRUE(childrenOf("high").empty());
    // The test still holds the view after it has left the stage, so its end state can be read:
    // destroyed, with its layout dropped.
    EXPECT_TRUE(splash->destroyed());
    EXPECT_EQ(splash->layout(), nullptr);
    splash->remove();
}

class ViewSplashWithoutPictureTest : public ShellScreensFixture {
protected:
    void beforeStack() override
    {
        // The flag is cleared before the base hook runs, so the hook already finds it false.
        withSplash = false;
        ShellScreensFixture::beforeStack();
    }
};

TEST_F(ViewSplashWithoutPictureTest, AMissingPictureIsAWarningAndTheRestShows)
{
    request(EventUI::SHOW, "ViewSplash");
    auto splash = live<ViewSplash>();
    ASSERT_NE(splash, nullptr);
    // The layout itself still exists; only its picture is null, so code using picture() must allow
    // for that.
    EXPECT_EQ(splash->layout()->picture(), nullptr);
    EXPECT_GE(log->count("w:Warning : SplashLayout"), 1u);
    expectSplashLayout(*splash->layout());
}

TEST_F(ViewSplashTest, TheRebootsBuildShowsItOnHighAndGivesTouchBackASecondLater)
{
    request(EventUI::CMD_BUILD_SPLASH, "ViewSplash");
    EXPECT_NE(live<ViewSplash>(), nullptr);
    EXPECT_EQ(childrenOf("high"), Names{"ViewSplash"});
    // Touch is off as soon as the build request returns. The checks at 0.9 s and 1.1 s enclose the
    // one-second mark without depending on the exact tick.
    EXPECT_FALSE(stage->touchable());
    runtime.advance(0.9);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(0.2);
    EXPECT_TRUE(stage->touchable());
}

} // namespace
} // namespace shell_test
