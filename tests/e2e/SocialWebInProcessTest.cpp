// Two players of the web build against the real bramble-cloud, in the whole game, each start in
// a child of its own, by presses: 1002 asks its friend 1001 for a ticket, 1001 accepts the ask
// from its inbox and so sends one, and 1002 accepts the gift: one ticket more, once.
#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/ViewAskTickets.hpp"
#include "views/components/ViewInbox.hpp"
#include "views/components/ViewTickets.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"

#include "e2e/CloudPacing.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/SocialPlayers.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using bramble::EventInbox;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;

constexpr int kCallTimeOutSeconds = 20;
constexpr int kFrames = 5 * kCallTimeOutSeconds * bramble::ConfigApplication::FPS;
// A new player's tickets, at the cap.
constexpr int kNewPlayersTickets = 8;

// A web start as that person, up to home with the start-up login's cloud steps over and the
// other person among the friends; then `step`, and the game's saves done.
[[noreturn]] void asPerson(const fs::path& storage, int port, const std::string& person, const std::string& other,
                           const std::function<void(InProcessGame&, Findings&)>& step)
{
    e2e::asWebRun(person);
    InProcessGame::Options options;
    options.storageDir = storage;
    options.language = "en";
    options.tutorialDone = true;
    options.settings = {{"BRAMBLE_SETTING_CLOUD_HOST_PROD", "http://127.0.0.1:" + std::to_string(port)},
                        {"BRAMBLE_SETTING_CLOUD_SIGNING", e2e::kTestCloudSigning},
                        {"BRAMBLE_SETTING_SOCIAL_STANDIN_URL", "http://127.0.0.1:" + std::to_string(port)},
                        {"BRAMBLE_SETTING_CLOUD_CALLTIMEOUTSECONDS", std::to_string(kCallTimeOutSeconds)}};
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventInbox::UPDATED,
                                 EventInbox::CMD_GET_INBOX, EventInbox::CMD_SET_INBOX, EventInbox::CMD_DELETE_INBOX});
    Findings found(game);
    e2e::awaitCloud(game, [&] { return InProcessGame::loadingFinished() && game.intro() && game.takesTouch(); },
                    kFrames);
    e2e::openHome(game, found);
    auto& injector = game.context()->injector();
    auto friends = injector.getInstance<bramble::ModelFriends>();
    auto cloudSave = injector.getInstance<bramble::ModelCloudSave>();
    found.require(e2e::awaitCloud(
                      game,
                      [&] {
                          auto known = friends->getFriendByFbuid(other);
                          return known && !known->aid().empty() && !cloudSave->busy();
                      },
                      kFrames),
                  person + " never saw " + other + " among its friends");
    // The header's inbox count settles before the first press: both checks of the start (the
    // header's and home's) have answered, and their waiting screen is down.
    found.require(e2e::awaitCloud(game, [&] { return game.count(EventInbox::UPDATED) >= 2; }, kFrames),
                  "the start's inbox checks never answered");
    game.frames(45);
    found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    step(game, found);
    game.frames(5);
    found.require(e2e::awaitCloud(game, [&] { return !cloudSave->busy(); }, kFrames), "the cloud save stayed busy");
    found.done();
}

// Waits for the inbox read that ends a sending or an acceptance, pressed after `asked` reads
// asked for and `updated` ended.
struct Reads {
    std::size_t asked = 0;
    std::size_t updated = 0;
};

Reads readsOf(InProcessGame& game)
{
    return {game.count(EventInbox::CMD_GET_INBOX), game.count(EventInbox::UPDATED)};
}

void awaitRefresh(InProcessGame& game, Findings& found, Reads before, const std::string& what)
{
    found.require(e2e::awaitCloud(
                      game,
                      [&] {
                          const Reads now = readsOf(game);
                          return now.asked > before.asked && now.updated > before.updated;
                      },
                      kFrames),
                  what + ": the inbox was never read again");
}

void askForATicket(InProcessGame& game, Findings& found)
{
    e2e::pressShown(game, found, "ticket");
    found.require(game.runUntil([] { return popupOf<bramble::ViewTickets>() != nullptr; }), "no tickets pop-up");
    game.frames(45);
    found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    e2e::pressShown(game, found, "tickets_ask");
    found.require(game.runUntil([] { return popupOf<bramble::ViewAskTickets>() != nullptr; }), "no ask pop-up");
    game.frames(45);
    found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    const auto& rows = popupOf<bramble::ViewAskTickets>()->rows();
    std::size_t at = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->friendRecord() && rows[i]->friendRecord()->fbuid() == "1001")
            at = i;
    found.require(at < rows.size(), "1001 is not among the friends to ask");
    e2e::pressShown(game, found, "ask_friend_" + std::to_string(at));
    game.frames(2);
    const Reads asked = readsOf(game);
    e2e::pressShown(game, found, "ask_invite");
    // Sent once the pop-up's closing slide is over.
    found.require(game.runUntil([&] { return game.count(EventInbox::CMD_SET_INBOX) == 1; }),
                  "the invite sent no ask");
    awaitRefresh(game, found, asked, "the ask");
}

// The inbox from the header, the one row from `sender` ticked and accepted; the rows it showed.
std::size_t acceptFrom(InProcessGame& game, Findings& found, const std::string& sender)
{
    e2e::pressShown(game, found, "inbox");
    found.require(e2e::awaitCloud(game, [] { return popupOf<bramble::ViewInbox>() != nullptr; }, kFrames),
                  "no inbox pop-up");
    game.frames(45);
    found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    auto inbox = popupOf<bramble::ViewInbox>();
    const std::size_t shown = inbox->rows().size();
    if (shown == 0)
        return 0;
    found.require(shown == 1, "not one row but " + std::to_string(shown));
    const auto& from = inbox->rows().front()->vo()->from();
    found.expect(from && from->fbuid() == sender, "the row is not from " + sender);
    e2e::pressShown(game, found, "inbox_row_0");
    game.frames(2);
    const Reads asked = readsOf(game);
    e2e::pressShown(game, found, "inbox_accept");
    found.require(game.count(EventInbox::CMD_DELETE_INBOX) == 1, "the accept took nothing");
    awaitRefresh(game, found, asked, "the acceptance");
    return shown;
}

[[noreturn]] void seed(const e2e::CloudServiceProcess& service)
{
    bool seeded = e2e::SocialCloudClient(service, "1001").open();
    seeded = e2e::SocialCloudClient(service, "1002").push(e2e::saveShortOfTickets(3)) && seeded;
    // Without the static destructors, which would delete the parent's prepared folders.
    std::_Exit(seeded ? 0 : 1);
}

int ticketsOf(InProcessGame& game)
{
    return game.context()->injector().getInstance<bramble::ModelUser>()->user()->ticketsCount();
}

TEST(SocialWebInProcess, AFriendsTicketAskedSentAndAcceptedByPressesArrivesOnce)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    e2e::CloudServiceProcess service;
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    testing_support::TempDir dir;
    const int port = service.port();

    // Both players have played before: 1001 an account, 1002 a save three tickets short. Made in
    // a child: reading a save settles the device and cloud facts for the process, as a desktop.
    const int before = kNewPlayersTickets - 3;
    e2e::preparedSave();
    EXPECT_EXIT(seed(service), ::testing::ExitedWithCode(0), "");

    EXPECT_EXIT(asPerson(dir.path() / "1002", port, "1002", "1001", askForATicket), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(asPerson(dir.path() / "1001", port, "1001", "1002",
                         [](InProcessGame& game, Findings& found) {
                             found.expectEq(acceptFrom(game, found, "1002"), std::size_t{1}, "the ask's rows");
                         }),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(asPerson(dir.path() / "1002", port, "1002", "1001",
                         [&](InProcessGame& game, Findings& found) {
                             found.expectEq(ticketsOf(game), before, "the tickets pulled at the start");
                             found.expectEq(acceptFrom(game, found, "1001"), std::size_t{1}, "the gift's rows");
                             found.expectEq(ticketsOf(game), before + 1, "the tickets after the gift");
                         }),
                ::testing::ExitedWithCode(0), "");
    // Again, after a restart: the gift is gone, the ticket stays.
    EXPECT_EXIT(asPerson(dir.path() / "1002", port, "1002", "1001",
                         [&](InProcessGame& game, Findings& found) {
                             found.expectEq(ticketsOf(game), before + 1, "the tickets after a restart");
                             found.expectEq(acceptFrom(game, found, "1001"), std::size_t{0}, "rows left");
                             found.expectEq(ticketsOf(game), before + 1, "the tickets after nothing accepted");
                         }),
                ::testing::ExitedWithCode(0), "");

    e2e::SocialCloudClient basile(service, "1002");
    EXPECT_EQ(basile.player().get("ticketsCount").asInt(), before + 1);
    EXPECT_TRUE(basile.inbox().isArray() && basile.inbox().items().empty());
}

} // namespace
