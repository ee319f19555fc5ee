/*
 * Runs the CMD_REGISTER_FONTS step twice over the start-up fixture, once with a native splash
 * picture supplied and once without. Both runs must request the splash view and hand on to
 * CMD_INIT_ANE; the picture adds a registered texture and a final call that removes it.
 */
#include "controllers/commands/startUp/CmdRegisterFonts.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class CmdRegisterFontsTest : public StartUpFixture {
protected:
    void TearDown() override
    {
        // The source is static and its second callback holds this test's `this`, so it must be
        // emptied before the fixture goes.
        CmdRegisterFonts::setSplashSource({});
        StartUpFixture::TearDown();
    }
};

TEST_F(CmdRegisterFontsTest, ShowsTheSplashHandsOnAndOnlyThenRemovesTheNativePicture)
{
    auto bitmap = std::make_shared<platform::display::BitmapData>();
    bitmap->width = 4;
    bitmap->height = 2;
    bitmap->rgba.assign(4 * 2 * 4, 0xff);
    CmdRegisterFonts::setSplashSource(
        {[bitmap] { return bitmap; }, [this] { heard.push_back("removeSplash"); }});
    ProcessTime::start("CMD_REGISTER_FONTS");

    run<CmdRegisterFonts>(EventStartUp::CMD_REGISTER_FONTS);

    // The order is the point: removing the picture before the view is requested would leave a gap
    // on screen.
    EXPECT_EQ(heard, (std::vector<std::string>{"UIEvent.SHOW ViewSplash high", EventStartUp::CMD_INIT_ANE,
                                               "removeSplash"}));
    auto texture = GetVantelAssets::getTexture(CmdRegisterFonts::SPLASH_TEXTURE);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    expectMarks("CMD_REGISTER_FONTS", "CMD_INIT_ANE");

    send(EventStartUp::CMD_REGISTER_FONTS); // a second time: nothing runs
    EXPECT_EQ(count(EventStartUp::CMD_INIT_ANE), 1u);
}

TEST_F(CmdRegisterFontsTest, WithoutANativePictureWarnsAndStillHandsOn)
{
    run<CmdRegisterFonts>(EventStartUp::CMD_REGISTER_FONTS);
    EXPECT_EQ(count(EventStartUp::CMD_INIT_ANE), 1u);
    EXPECT_EQ(count("UIEvent.SHOW ViewSplash high"), 1u);
    // With no bitmap there is nothing to register, yet the chain must not stop.
    EXPECT_FALSE(GetVantelAssets::existTexture(CmdRegisterFonts::SPLASH_TEXTURE));
    EXPECT_GE(logger->count("w:CmdRegisterFonts"), 1u);
}

} // namespace
} // namespace bramble::test
