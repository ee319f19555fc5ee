/*
 * Shows the intro over the shell fixture's stage and checks how it replaces the splash, starts the
 * main screens and decides whether to offer the connect button. SetUp maps the save model with the
 * models it reads, over a fake SQL storage. The second test repeats the request for several
 * platforms, changing the global platform flag and device facts before each one.
 */
#include "controllers/commands/build/CmdBuildViewIntro.hpp"

#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "models/SaveTypes.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/device/Device.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

using bramble::ConfigApplication;
using bramble::EventUI;
using bramble::ViewIntro;
using bramble::ViewSplash;

class CmdBuildViewIntroTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        // The save model reads the player models, as the game's context maps them.
        auto& injector = context->injector();
        // The fake storage stands in for a real database behind the save interface, so it is
        // mapped along with the models that the save model needs.
        injector.mapSingletonOf<bramble::ISQLStorage, bramble::SQLStorageFake>();
        injector.mapSingletonOf<bramble::ModelSave, bramble::ModelSave>();
        injector.mapSingletonOf<bramble::ModelUser, bramble::ModelUser>();
        injector.mapSingletonOf<bramble::ModelAnimals, bramble::ModelAnimals>();
        injector.mapSingletonOf<bramble::ModelAnimalsItems, bramble::ModelAnimalsItems>();
        injector.mapSingletonOf<bramble::ModelSponsors, bramble::ModelSponsors>();
        injector.mapSingletonOf<bramble::ModelFriends, bramble::ModelFriends>();
        injector.mapSingletonOf<bramble::ModelRaces, bramble::ModelRaces>();
        injector.mapSingletonOf<bramble::ModelTransactions, bramble::ModelTransactions>();
        injector.mapSingletonOf<bramble::ModelFTU, bramble::ModelFTU>();
        injector.mapSingletonOf<bramble::ModelCloud, bramble::ModelCloud>();
        injector.mapSingletonOf<bramble::ModelInApp, bramble::ModelInApp>();
        injector.mapSingletonOf<bramble::ModelFacebook, bramble::ModelFacebook>();
        injector.mapSingletonOf<bramble::ModelPlayers, bramble::ModelPlayers>();
        injector.mapSingletonOf<bramble::ModelWorlds, bramble::ModelWorlds>();
        injector.mapSingletonOf<bramble::ModelLevels, bramble::ModelLevels>();
    }
    void TearDown() override
    {
        // The platform flag is static and would carry over into later tests, so it is put back
        // even when a test stops halfway.
        ConfigApplication::PLATFORM_WEB = false;
        ShellScreensFixture::TearDown();
    }
};

TEST_F(CmdBuildViewIntroTest, TheIntroTakesTheSplashsPlaceAndTouchComesBackASecondLater)
{
    // The splash is put up first so that the check on the "high" layer shows a replacement: the
    // intro must be its only child afterwards.
    request(EventUI::SHOW, "ViewSplash");
    // As the start-up step asks for it.
    request(EventUI::CMD_BUILD_INTRO, "ViewIntro");
    EXPECT_EQ(childrenOf("high"), Names{"ViewIntro"});
    EXPECT_EQ(live<ViewSplash>(), nullptr);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());

    // Play after the loading ended reaches the start of the main screens through the mediator.
    ConfigApplication::LOADING_FINISH = true;
    auto intro = live<ViewIntro>();
    ASSERT_NE(intro, nullptr);
    // The tap needs a touchable stage, so it comes after the lock has run out, and loading is
    // marked as finished before it.
    tap(intro->playButton()->x(), intro->playButton()->y());
    // Exactly one start may be recorded for one tap, and it carries the value false.
    ASSERT_EQ(startViews.size(), 1u);
    EXPECT_EQ(startViews[0], platform::Value(false));
}

TEST_F(CmdBuildViewIntroTest, OnlyTheWebBuildCountsThePlayerAsLinked)
{
    struct Case {
        const char* build;
        bool web;
        const char* versionText;
        bool connectOffered;
    };
    // The first two rows share the same version text, so the web flag alone makes the difference
    // between offering the button and hiding it. The third row changes the version text and keeps
    // the flag off.
    const Case cases[] = {
        {"desktop", false, "LNX 1,1,0,0", true},
        {"web", true, "LNX 1,1,0,0", false},
        // A linked save without an active social login still offers the connect button.
        {"mobile, not logged in", false, "AND 1,1,0,0", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.build);
        ConfigApplication::PLATFORM_WEB = each.web;
        platform::device::DeviceFacts facts;
        facts.versionText = each.versionText;
        platform::device::Device::setFacts(facts);
        // The reset comes after the new device facts, so that nothing worked out from the previous
        // row's facts is used for this one.
        bramble::SystemProperties::reset();
        // Every row uses a remote save, so the save type cannot explain why the button shows in
        // one row and not in another.
        context->injector().getInstance<bramble::ModelSave>()->saveType = bramble::SaveTypes::REMOTE;

        request(EventUI::CMD_BUILD_INTRO, "ViewIntro");
        auto intro = live<ViewIntro>();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->connectButton()->visible(), each.connectOffered);
        // The intro is taken down again so that the next pass gets a view built under its own
        // settings and does not find this one still on the stack.
        request(EventUI::HIDE, "ViewIntro");
    }
}

} // namespace
} // namespace shell_test
