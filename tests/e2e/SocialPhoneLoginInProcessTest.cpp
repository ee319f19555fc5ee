// The phone's login chain against the local service, by the game's person chooser: a first login,
// the same account at the next start, offline, a cancel, another account whose login fails after
// it replaced the progress (the previous game comes back), and another account that gets through.
#include "e2e/LoopSave.hpp"
#include "e2e/SocialPhone.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using e2e::PhonePlayer;

constexpr const char* kCarmen = "1003";
constexpr const char* kDorian = "1004";
// Carmen's coins: her progress, which no new player has.
constexpr int kMarker = 4321;
// The chooser's last button, after the four people.
const std::string kCancel = "dialog_button_5";

struct Player {
    std::string nid;
    int softMoney = 0;
};

Player playerIn(const fs::path& folder)
{
    const platform::Value row = e2e::readSave(folder).get("users").items().front();
    return {row.get("nid").toText(), static_cast<int>(row.get("softMoney").asInt())};
}

void expectCarmen(PhonePlayer& player, const std::string& when)
{
    player.found.expectEq(player.user()->nid(), std::string(kCarmen), "the social id " + when);
    player.found.expectEq(player.user()->softMoney(), kMarker, "the coins " + when);
}

TEST(SocialPhoneLoginInProcess, TheLoginChainsBranchesKeepThePlayersProgress)
{
    e2e::CloudServiceProcess service;
    ASSERT_GT(service.port(), 0);
    const int port = service.port();
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "phone";
    e2e::copyFolder(e2e::preparedSave(), folder);

    // A first login links the save; the progress made then goes to the cloud with it.
    EXPECT_EXIT(e2e::onPhone(folder, port, kCarmen,
                             [](PhonePlayer& player) {
                                 player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kCarmen)), std::string("own"),
                                                       "the first login");
                                 auto modelUser = player.injector().getInstance<bramble::ModelUser>();
                                 auto user = modelUser->getClonedUser();
                                 user->setSoftMoney(kMarker);
                                 modelUser->update(user, false);
                                 bramble::EventApplication save(bramble::EventApplication::CMD_SAVE, nullptr, true);
                                 player.game.dispatch(save);
                                 player.awaitCloudSave();
                             }),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(playerIn(folder).nid, kCarmen);

    EXPECT_EXIT(e2e::onPhone(folder, port, kCarmen,
                             [port](PhonePlayer& player) {
                                 // The linked save logged in at the start, into its own account.
                                 player.found.expect(player.injector().getInstance<bramble::ModelFacebook>()->isLogged(),
                                                     "no login at the start");
                                 expectCarmen(player, "at the start");

                                 player.network->connected = false;
                                 player.found.expectEq(player.logIn(std::nullopt), std::string("error"), "offline");
                                 player.network->connected = true;
                                 expectCarmen(player, "offline");

                                 player.closeSocialSession();
                                 // A cancelled social login goes the way of a failure.
                                 player.found.expectEq(player.logIn(kCancel), std::string("error"), "the chooser's cancel");
                                 expectCarmen(player, "after the cancel");

                                 // Dorian's token is revoked once the chain has switched to his new game,
                                 // before the cloud is asked: the cloud refuses it.
                                 bool armed = true;
                                 player.game.whenHeard([&](const e2e::InProcessGame::Heard& heard) {
                                     if (!armed || heard.type != bramble::EventApplication::CMD_SAVE ||
                                         player.user()->nid() == kCarmen)
                                         return;
                                     armed = false;
                                     e2e::socialPost(port, "logout",
                                                     platform::Value::object({{"accessToken", player.socialToken()}}));
                                 });
                                 player.closeSocialSession();
                                 player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kDorian)), std::string("error"),
                                                       "another account refused by the cloud");
                                 player.found.expect(!armed, "the switch to another account was never saved");
                                 expectCarmen(player, "after the failed switch");
                                 player.found.expect(!player.user()->fbToken().empty(), "the previous token is gone");
                                 player.game.frames(30);
                             }),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(playerIn(folder).nid, kCarmen) << "the failed switch is on the disk";
    EXPECT_EQ(playerIn(folder).softMoney, kMarker);

    // Another account that gets through replaces the progress and rebuilds the screens.
    EXPECT_EXIT(e2e::onPhone(folder, port, kCarmen,
                             [](PhonePlayer& player) {
                                 expectCarmen(player, "at the start");
                                 player.closeSocialSession();
                                 player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kDorian)), std::string("reboot"),
                                                       "another account");
                                 player.found.expectEq(player.user()->nid(), std::string(kDorian), "the new social id");
                                 player.found.expect(player.user()->softMoney() != kMarker, "Carmen's coins stayed");
                                 player.game.frames(30);
                             }),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(playerIn(folder).nid, kDorian);
}

} // namespace
