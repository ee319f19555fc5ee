// A phone-facts run of the whole game logs in through the local social network: the game's own
// dialog offers the service's test people, and a press picks one.
#include "controllers/events/EventApplication.hpp"
#include "views/components/ViewDialog.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/social/LocalSocialNetwork.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/FakeSocialService.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;
using platform::social::LocalSocialNetwork;
using platform::social::SocialNetworkExtension;

// Meant for the child process of a death test: it does not return, and the findings collected on
// the way decide the exit code.
[[noreturn]] void logInByPresses(const std::filesystem::path& save)
{
    // Started before the game because its URL has to be in the options the game is built with.
    testing_support::FakeSocialService social;
    // What an earlier test of this process knew of the device goes with the new facts.
    testing_support::useDevice(testing_support::DeviceCase::Android,
                               std::make_shared<testing_support::FakeNetworkInfo>());
    InProcessGame::Options options;
    options.storageDir = save;
    options.settings["BRAMBLE_SETTING_SOCIAL_STANDIN_URL"] = social.url();
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS});
    Findings found(game);
    e2e::startGame(game, found);

    auto network = platform::device::NativeExtensions::find<SocialNetworkExtension>();
    // The chooser belongs to the local network, so another implementation of the extension would
    // make the steps below meaningless.
    found.require(std::dynamic_pointer_cast<LocalSocialNetwork>(network) != nullptr,
                  "the phone run has no local social network");
    // Cancel goes first, while no session is open; after a login, the check that cancelling leaves
    // the session closed would not hold. The empty person marks the cancelled round.
    for (const auto& [pressed, person] : {std::pair{"dialog_button_3", ""}, std::pair{"dialog_button_2", "1002"}}) {
        // Empty until the callback runs, and new in each round, so has_value() tells that this
        // round's login has ended.
        std::optional<SocialNetworkExtension::Outcome> outcome;
        network->openSessionWithReadPermissions(
            {"public_profile", "user_friends"},
            [&](const SocialNetworkExtension::Outcome& got) { outcome = got; }, true);
        found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() != nullptr; }),
                      "no person chooser showed");
        // Gives the chooser time to settle before its buttons are counted and pressed.
        game.frames(30);
        found.expectEq(popupOf<bramble::ViewDialog>()->buttons().size(), std::size_t{3},
                       "the service's two people and Cancel");
        e2e::pressShown(game, found, pressed);
        found.require(game.runUntil([&] { return outcome.has_value(); }), "the press ended no login");
        // Leaves the closing dialog time to go before the check that none is up.
        game.frames(30);
        const bool chosen = std::string(person).size() > 0;
        // Both flags are compared: a cancelled round needs success false and cancelled true, a
        // chosen one the reverse.
        found.expect(outcome->success == chosen && outcome->cancelled == !chosen, std::string("the outcome of ") + pressed);
        found.expect(network->isSessionOpen() == chosen, std::string("the login after ") + pressed);
        found.expect(popupOf<bramble::ViewDialog>() == nullptr, "the chooser stayed up");
    }
    // Checks what the service received, not only what the game reports: the last request must
    // carry the person whose button was pressed.
    found.expectEq(social.lastBody().get("person").asString(), std::string("1002"), "the person logged in as");
    found.done();
}

TEST(TestLoginInProcess, APhoneRunLogsInAsTheTestPersonPressedInTheGamesDialog)
{
    // The run works on a copy, so the prepared save stays unchanged for other tests.
    testing_support::TempDir save;
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(logInByPresses(save.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
