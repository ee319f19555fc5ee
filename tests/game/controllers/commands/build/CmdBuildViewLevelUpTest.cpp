#include "controllers/commands/build/CmdBuildViewLevelUp.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderLevelUp.hpp"
#include "controllers/events/EventUI.hpp"
#include "extensions/AdjustIO.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/TestPaths.hpp"

#include "game/extensions/RecordingContext.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// The attribution side of a phone: the event tokens it was handed.
std::vector<std::string> trackedEvents(const RecordingContext& context)
{
    std::vector<std::string> tokens;
    // The token is the first argument of each call, and the calls stay in the order they were
    // made, which the tests on order rely on.
    for (const auto& call : context.named("trackEvent"))
        tokens.push_back(call.arguments.front().asString());
    return tokens;
}

// Level thresholds of the packaged levels file: the experience that ends each level.
int xpToReach(int level)
{
    // The table is indexed by level minus one: level 3 gives ends[2], which is 250, the experience
    // that ends level 2. Only levels 1 to 8 are valid.
    const int ends[] = {0, 75, 250, 536, 936, 1571, 2439, 3500};
    return ends[level - 1];
}

class CmdBuildViewLevelUpTest : public BuildViewFixture<CmdBuildViewLevelUp, DataBuilderLevelUp> {
protected:
    CmdBuildViewLevelUpTest() : BuildViewFixture(EventUI::CMD_BUILD_LEVEL_UP, "popupLevelUp") {}

    void SetUp() override
    {
        BuildViewFixture::SetUp();
        // The storage folder is a process-wide setting, so the old path is kept for TearDown
        // before the temporary one replaces it.
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_folder.path());
        LocalStorage::resetForTest();
        LocalStorage::getInstance().initialize("levelUpTest");
        // Gives each milestone a token that is easy to read: level 3 is reported as "tok3" and
        // level 15 as "tok15".
        for (int level : {3, 6, 9, 12, 15})
            platform::storage::Settings::overrideForTest("attribution.event.level" + std::to_string(level),
                                                         "tok" + std::to_string(level));
        adjust = RecordingContext::install(AdjustIO::NAME);
    }
    void TearDown() override
    {
        AdjustIO::reset();
        platform::device::NativeExtensions::reset();
        platform::storage::Settings::clearTestOverrides();
        LocalStorage::resetForTest();
        platform::storage::Folders::setStorageDir(_savedStorage);
        ConfigApplication::PLATFORM_WEB = false;
        BuildViewFixture::TearDown();
    }

    void usePhone()
    {
        auto facts = testing_support::deviceFacts(testing_support::DeviceCase::Android);
        // The facts go in first and the cached properties are reset after them, so the next
        // reading sees an Android phone.
        platform::device::Device::setFacts(facts);
        SystemProperties::reset();
    }

    // The player's experience raised to that level's, as a finished race does.
    void reachLevel(int level)
    {
        auto model = state->get<ModelUser>();
        // The change is made on a clone and handed back through update(), so the model can compare
        // the old level with the new one.
        auto user = model->getClonedUser();
        user->setXp(xpToReach(level));
        model->update(user, true);
    }

    std::string did() const { return state->get<ModelUser>()->user()->did(); }

    std::shared_ptr<RecordingContext> adjust;

private:
    testing_support::TempDir _folder;
    std::filesystem::path _savedStorage;
};

TEST_F(CmdBuildViewLevelUpTest, ALevelGainedByTheModelShowsThePopupWithACopyOfThePlayer)
{
    reachLevel(2);
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewLevelUp popup RightToLeft"});
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->user, nullptr);
    EXPECT_NE(data->user, state->get<ModelUser>()->user()) << "a copy";
    ASSERT_TRUE(data->user->level());
    EXPECT_EQ(data->user->level()->id(), 2);
    // Without the stage nothing locked it; the transition is kept from the request.
    EventUI again(EventUI::CMD_BUILD_LEVEL_UP, nullptr, ViewClass("ViewLevelUp"), nullptr, "high", "none");
    // The request asks for the "high" layer but the pop-up is still shown on "popup", so the
    // command keeps only the transition.
    state->bus->dispatchEvent(again);
    EXPECT_EQ(heard.back(), "UIEvent.SHOW ViewLevelUp popup none");
}

TEST_F(CmdBuildViewLevelUpTest, OnAPhoneEachMilestoneIsReportedOncePerDeviceHighestFirst)
{
    usePhone();
    reachLevel(2);
    EXPECT_TRUE(trackedEvents(*adjust).empty()) << "no milestone below level 3";
    reachLevel(3);
    EXPECT_EQ(trackedEvents(*adjust), std::vector<std::string>{"tok3"});
    reachLevel(4);
    EXPECT_EQ(trackedEvents(*adjust), std::vector<std::string>{"tok3"}) << "level 4 reports nothing";
    // The key joins the player's did() with the token, and its presence marks the milestone as
    // already reported.
    EXPECT_TRUE(LocalStorage::getInstance().keyExist(did() + "tok3"));

    // Another account on the same device: the key names the device, so nothing is sent again.
    LocalStorage::resetForTest();
    // Storage is opened again under the same name and in the same folder before the next levels
    // are gained.
    LocalStorage::getInstance().initialize("levelUpTest");
    reachLevel(7);
    EXPECT_EQ(trackedEvents(*adjust), (std::vector<std::string>{"tok3", "tok6"}));
    EXPECT_EQ(LocalStorage::getInstance().getData(did() + "tok6").asString(), "1");
}

TEST_F(CmdBuildViewLevelUpTest, AJumpPastTwoMilestonesReportsTheHigherOneFirst)
{
    usePhone();
    reachLevel(7);
    // Level 7 lies past the milestones 3 and 6 but short of 9, so two tokens are sent, the higher
    // one first.
    EXPECT_EQ(trackedEvents(*adjust), (std::vector<std::string>{"tok6", "tok3"}));
    EXPECT_EQ(heard.size(), 1u) << "one pop-up for every level passed";
}

TEST_F(CmdBuildViewLevelUpTest, TheWebBuildAndTheDesktopReportAndStoreNothing)
{
    // The desktop pass comes first because usePhone() stays in force once called. In the web pass
    // the device is a phone, so only the web flag can hold the reports back.
    for (bool web : {false, true}) {
        SCOPED_TRACE(web ? "web" : "desktop");
        ConfigApplication::PLATFORM_WEB = web;
        if (web)
            usePhone();
        auto model = state->get<ModelUser>();
        auto user = model->getClonedUser();
        // Experience goes back to zero so that the second pass gains the levels again. The final
        // count of two shows that this step opens no pop-up itself.
        user->setXp(0);
        model->update(user);
        reachLevel(7);
        EXPECT_TRUE(trackedEvents(*adjust).empty());
        for (const char* token : {"tok3", "tok6"})
            EXPECT_FALSE(LocalStorage::getInstance().keyExist(did() + token)) << token;
    }
    EXPECT_EQ(heard.size(), 2u) << "the pop-up shows all the same";
}

} // namespace
} // namespace bramble::test
