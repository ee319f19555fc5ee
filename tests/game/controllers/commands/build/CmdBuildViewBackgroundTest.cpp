/*
 * Builds the background through its command and checks how it follows the screens shown after it.
 * The test sends the show, hide and rename events itself, and the mediator mapped to the view
 * turns them into changes of decor, ground, sky and sign. No screen is really built for those
 * events; only their class name and transition matter. The background has to be requested before
 * any of the helpers that look at the live view can be used.
 */
#include "controllers/commands/build/CmdBuildViewBackground.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "models/vos/VOAnimal.hpp"
#include "views/components/ViewBackground.hpp"
#include "views/components/background/UIBackgroundParts.hpp"
#include "views/mediators/MediatorBackground.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {
namespace {

using bramble::EventUI;
using bramble::ViewBackground;

class CmdBuildViewBackgroundTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        // The start-up has the atlas loaded already; its pictures here are plain white.
        std::string xml = "<TextureAtlas imagePath=\"background.png\">";
        // Stacks the pictures in one column, each starting where the last one ended: `groundArc`
        // at 0, `grassArc` at 448, `skyHills` at 848. After the loop `y` is the total height, so
        // the texture can only be made then.
        int y = 0;
        for (const auto& [name, height] : std::vector<std::pair<std::string, int>>{
                 {"groundArc", 448}, {"grassArc", 400}, {"skyHills", 440}, {"cloud0", 200}, {"cloud1", 160},
                 {"cloud2", 220}, {"sun", 256}, {"signName", 400}, {"homeBarn", 560}, {"homeTree", 480},
                 {"homeFence", 172}, {"homeBush", 150}, {"homeFlowers", 140}}) {
            xml += "<SubTexture name=\"" + name + "\" x=\"0\" y=\"" + std::to_string(y) +
                   "\" width=\"400\" height=\"" + std::to_string(height) + "\"/>";
            y += height;
        }
        xml += "</TextureAtlas>";
        auto texture = platform::display::Texture::fromColor(400, y, 0xFFFFFFFF);
        ASSERT_TRUE(texture.ok());
        auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), xml);
        ASSERT_TRUE(atlas.ok()) << atlas.error();
        bramble::GetVantelAssets::addTextureAtlas(ViewBackground::TEXTURES, atlas.value());

        // The mediator, the view class and the build command are all registered before a test
        // sends its request, which needs the three of them.
        context->mediatorMap().mapView<ViewBackground, bramble::MediatorBackground, bramble::IView>();
        bramble::ViewClass::define(ViewBackground::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewBackground, EventUI>(EventUI::CMD_BUILD_BACKGROUND);
    }

    // A screen's show as its build command sends it; the stack knows no such screen here, the
    // background still hears it.
    void shown(const char* view, const std::string& transition = "RightToLeft")
    {
        EventUI show(EventUI::SHOW, nullptr, bramble::ViewClass(view), nullptr, "screen", transition);
        context->dispatch(show);
    }
    void hidden(const char* view)
    {
        EventUI hide(EventUI::HIDE, nullptr, bramble::ViewClass(view), nullptr, "screen");
        context->dispatch(hide);
    }
    // Each rename carries a new animal with nothing but its name set, so the sign can only take
    // its text from the event.
    void renamed(const std::string& name)
    {
        auto animal = std::make_shared<bramble::VOAnimal>();
        animal->setName(name);
        bramble::EventAnimal event(bramble::EventAnimal::NAME_ANIMAL_UPDATED, nullptr, animal);
        context->dispatch(event);
    }
    std::string signText()
    {
        // Looks the text up afresh on each call, so a sign that was rebuilt is still found. A
        // missing one gives a marker text, which fails the comparison with a readable message; the
        // view itself must exist.
        auto view = live<ViewBackground>();
        auto text = std::dynamic_pointer_cast<platform::display::TextField>(
            view->foreground()->resolveUI(bramble::UIScreenForeground::NAME_TEXT));
        return text ? text->text() : "<no sign>";
    }
};

TEST_F(CmdBuildViewBackgroundTest, BuildsTheBackgroundOnItsLayerAndGivesTouchBackASecondLater)
{
    request(EventUI::CMD_BUILD_BACKGROUND, "ViewBackground");
    auto view = live<ViewBackground>();
    ASSERT_NE(view, nullptr);
    // Being on the right layer means being its direct child, as the parent is compared by pointer.
    EXPECT_EQ(view->parent(), stack()->getLayer("background").get());
    EXPECT_FALSE(stage->touchable());
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());
    // Sky and ground until the first screen.
    EXPECT_TRUE(view->ground()->visible());
    EXPECT_EQ(view->grass(), nullptr);
}

TEST_F(CmdBuildViewBackgroundTest, FollowsTheMainScreensAndLeavesTheRestAlone)
{
    request(EventUI::CMD_BUILD_BACKGROUND, "ViewBackground");
    runtime.advance(1.1);
    auto view = live<ViewBackground>();
    ASSERT_NE(view, nullptr);
    // With the transition "none" the decor is there at once and no old set is left sliding out,
    // hence the 0 below.
    shown("ViewHome", "none");
    ASSERT_NE(view->decor(), nullptr);
    EXPECT_EQ(view->decor()->screen(), "homeScreen");
    EXPECT_EQ(view->leavingSets(), 0u);

    shown("ViewMaps");
    EXPECT_EQ(view->decor()->screen(), "mapsScreen");
    // The slide from home to maps keeps the home decor as a leaving set while the new one is
    // already current.
    EXPECT_EQ(view->leavingSets(), 1u);
    EXPECT_FALSE(view->ground()->visible());
    EXPECT_FALSE(view->sky()->elementsVisible());

    // A pop-up and the animals layer change nothing.
    shown("ViewCredits", "SHOW");
    shown("ViewSheep");
    EXPECT_EQ(view->decor()->screen(), "mapsScreen");

    // Going back also restores what the maps screen had hidden, the ground and the sky's elements.
    shown("ViewHome", "LeftToRight");
    EXPECT_EQ(view->decor()->screen(), "homeScreen");
    EXPECT_TRUE(view->ground()->visible());
    EXPECT_TRUE(view->sky()->elementsVisible());
}

TEST_F(CmdBuildViewBackgroundTest, RenamesReachTheSignOnlyWhileTheCustomisationScreenIsUp)
{
    request(EventUI::CMD_BUILD_BACKGROUND, "ViewBackground");
    runtime.advance(1.1);
    renamed("Early");
    shown("ViewCusto");
    renamed("Bramble");
    EXPECT_EQ(signText(), "Bramble");
    // Hiding the screen ends the listening but leaves the sign in place: "Later" is ignored and
    // the text is still "Bramble".
    hidden("ViewCusto");
    renamed("Later");
    EXPECT_EQ(signText(), "Bramble");
    // Shown again, it listens again, once.
    shown("ViewCusto");
    shown("ViewCusto");
    renamed("Again");
    EXPECT_EQ(signText(), "Again");
}

} // namespace
} // namespace shell_test
