// Two phone players who are friends, against one local cloud service that is also their social
// network: each logs in by pressing a test person in the game's chooser, one asks the other for a
// ticket through the inbox, the other accepts and sends one, and the gift, once accepted, is on
// the disk at once; a sponsor unlocked with a friend's help, and the requests and stories the
// service recorded. People who are no longer friends get no messages through.
#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/commands/sponsor/SponsorSocial.hpp"
#include "controllers/events/EventSocial.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOSponsor.hpp"
#include "views/components/ViewUnlockSponsor.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "models/ModelFriends.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"

#include "e2e/LoopSave.hpp"
#include "e2e/SocialPhone.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using e2e::PhonePlayer;

constexpr const char* kAda = "1001";
constexpr const char* kBasile = "1002";
constexpr const char* kCarmen = "1003";
constexpr const char* kDorian = "1004";
// The service numbers accounts from 1 in the order they are first made.
constexpr const char* kDorianAccount = "1";

// The player asks that friend for a ticket, as the ask pop-up's invite hands the ask on.
void askForTicket(PhonePlayer& player, const std::string& fbuid)
{
    auto ask = std::make_shared<bramble::VOInboxRequest>();
    ask->setToFbuid(fbuid);
    ask->setToActionType("askfor");
    ask->setToObjectType("ticket");
    const std::size_t refreshed = player.game.count(bramble::EventInbox::UPDATED);
    bramble::EventInbox send(bramble::EventInbox::CMD_SET_INBOX, nullptr, bramble::EventInbox::RequestList{ask});
    player.game.dispatch(send);
    player.found.require(player.await([&] { return player.game.count(bramble::EventInbox::UPDATED) > refreshed; }),
                         "the ask never ended in a new read of the inbox");
}

// The inbox's one row of that kind ticked and accepted by presses; false when there is none.
bool acceptFirst(PhonePlayer& player, const std::string& type)
{
    auto inbox = player.openInbox();
    for (std::size_t i = 0; i < inbox->rows().size(); ++i) {
        if (inbox->rows()[i]->vo()->type() != type)
            continue;
        e2e::pressShown(player.game, player.found, "inbox_row_" + std::to_string(i));
        player.game.frames(2);
        e2e::pressShown(player.game, player.found, "inbox_accept");
        return true;
    }
    return false;
}

// The first sponsor's pop-up, Basile's row ticked and the sponsor unlocked by presses; then an
// open invitation for more help, as the pop-up's warning sends it.
void unlockWithBasile(PhonePlayer& player)
{
    auto sponsors = player.injector().getInstance<bramble::ModelSponsors>();
    // One race won makes the first sponsor available.
    player.injector().getInstance<bramble::ModelRaces>()->races().front()->setWin(1);
    auto first = sponsors->sponsors().front();
    player.found.require(first && !first->unlocked() && first->quantity() == 1, "the first sponsor is not the one-friend one");
    auto record = std::make_shared<bramble::DataBuilderUnlockSponsor>();
    record->sponsor = first->cloneSponsor();
    bramble::EventUI build(bramble::EventUI::CMD_BUILD_UNLOCK_SPONSOR, nullptr, bramble::ViewUnlockSponsor::viewClass(),
                           record, "popup", "RightToLeft");
    player.game.dispatch(build);
    const auto popup = [] { return e2e::popupOf<bramble::ViewUnlockSponsor>(); };
    player.found.require(player.game.runUntil([&] { return popup() != nullptr; }), "no sponsor pop-up");
    player.game.frames(45);
    player.untilTouch();
    std::shared_ptr<bramble::UISelectFriend> row;
    for (const auto& candidate : popup()->rows())
        if (candidate->friendRecord() && candidate->friendRecord()->fbuid() == kBasile)
            row = candidate;
    player.found.require(row != nullptr, "Basile is not among the helpers offered");
    // A loaded machine may still be settling the pop-up: the tick is pressed again until it takes.
    for (int attempt = 0; attempt < 5 && !popup()->activateButton()->active(); ++attempt) {
        player.untilTouch();
        e2e::tapMiddle(player.game, player.found, row.get(), "Basile's row");
        player.game.frames(15);
    }
    player.found.require(popup()->activateButton()->active(), "Basile's tick did not activate the button");
    player.untilTouch();
    e2e::pressFocus(player.game, player.found, *popup(), "active");
    player.found.require(player.await([&] { return sponsors->sponsors().front()->unlocked(); }), "the sponsor never unlocked");
    player.found.expectEq(player.game.count("EventSocial.CMD_SHARE"), std::size_t{1}, "stories asked for");
    player.game.frames(60);
    player.awaitCloudSave();

    auto social = std::make_shared<bramble::VOSocial>();
    social->setFacebookInvite(bramble::SponsorSocial::invite(std::nullopt, "Help me unlock my sponsors"));
    bramble::EventSocial invite(bramble::EventSocial::CMD_INVITE, nullptr, social);
    player.game.dispatch(invite);
    player.found.require(player.await([&] { return e2e::socialRecords(player.port, "requests").size() == 3; }),
                         "the invitation was never recorded");
    player.awaitCloudSave();
}

// A linked save logs in as it loads.
bool loggedIn(PhonePlayer& player)
{
    return player.injector().getInstance<bramble::ModelFacebook>()->isLogged();
}

int ticketsIn(const fs::path& folder)
{
    const platform::Value save = e2e::readSave(folder);
    return static_cast<int>(save.get("users").items().front().get("ticketsCount").asInt());
}

TEST(SocialPhoneInProcess, FriendsSendATicketThroughTheInboxAndItSurvivesAKill)
{
    e2e::CloudServiceProcess service;
    ASSERT_GT(service.port(), 0);
    const int port = service.port();
    testing_support::TempDir dir;
    const fs::path ada = dir.path() / "ada", basile = dir.path() / "basile";
    e2e::copyFolder(e2e::preparedSave(), ada);
    e2e::copyFolder(e2e::preparedSave(), basile);

    // Ada's first login: her account is on the service, so her friends can find her.
    EXPECT_EXIT(e2e::onPhone(ada, port, kAda,
                             [](PhonePlayer& player) {
                                 player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kAda)), std::string("own"),
                                                       "Ada's first login");
                                 player.found.expectEq(player.user()->nid(), std::string(kAda), "Ada's social id");
                             }),
                ::testing::ExitedWithCode(0), "");

    // Basile logs in, finds Ada among his playing friends, spends a ticket and asks her for one.
    EXPECT_EXIT(e2e::onPhone(basile, port, kBasile,
                             [](PhonePlayer& player) {
                                 player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kBasile)), std::string("own"),
                                                       "Basile's first login");
                                 auto friendAda = player.injector().getInstance<bramble::ModelFriends>()->getFriendByFbuid(kAda);
                                 player.found.require(friendAda && !friendAda->aid().empty(),
                                                      "Ada is not among Basile's friends with a cloud id");
                                 auto modelUser = player.injector().getInstance<bramble::ModelUser>();
                                 auto user = modelUser->getClonedUser();
                                 user->setTicketsCount(user->maxTickets() - 1);
                                 modelUser->update(user, false);
                                 bramble::EventApplication save(bramble::EventApplication::CMD_SAVE, nullptr, true);
                                 player.game.dispatch(save);
                                 askForTicket(player, kAda);
                             }),
                ::testing::ExitedWithCode(0), "");
    const int before = ticketsIn(basile);

    // Ada logs in again (her own account), sees the ask and accepts it: a ticket goes to Basile.
    EXPECT_EXIT(e2e::onPhone(ada, port, kAda,
                             [](PhonePlayer& player) {
                                 player.found.expect(loggedIn(player), "Ada's login into her own account at the start");
                                 const std::size_t sent = player.game.count(bramble::EventInbox::CMD_SET_INBOX);
                                 player.found.require(acceptFirst(player, "askforticket"), "no ask in Ada's inbox");
                                 player.found.require(
                                     player.await([&] { return player.game.count(bramble::EventInbox::CMD_SET_INBOX) > sent; }),
                                     "accepting sent no ticket");
                                 const std::size_t refreshed = player.game.count(bramble::EventInbox::UPDATED);
                                 player.found.require(
                                     player.await([&] { return player.game.count(bramble::EventInbox::UPDATED) > refreshed; }),
                                     "the ticket's sending never ended");
                             }),
                ::testing::ExitedWithCode(0), "");

    // Basile accepts the gift; the process ends at once, as a kill would end it.
    EXPECT_EXIT(e2e::onPhone(basile, port, kBasile,
                             [](PhonePlayer& player) {
                                 player.found.expect(loggedIn(player), "Basile's login into his own account at the start");
                                 const int had = player.user()->ticketsCount();
                                 player.found.require(acceptFirst(player, "sendticket"), "no ticket in Basile's inbox");
                                 player.found.require(player.await([&] { return player.user()->ticketsCount() > had; }),
                                                      "the gift added no ticket");
                                 ::_exit(0);
                             }),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ticketsIn(basile), before + 1) << "the ticket is not on the disk after the kill";

    // Accepted once: the inbox is empty now, and the accepted message again gives nothing.
    EXPECT_EXIT(e2e::onPhone(basile, port, kBasile,
                             [](PhonePlayer& player) {
                                 player.found.expect(loggedIn(player), "Basile's login after the kill at the start");
                                 const int had = player.user()->ticketsCount();
                                 player.found.expect(!acceptFirst(player, "sendticket"), "the gift is still in the inbox");
                                 auto again = std::make_shared<bramble::VOInboxRequest>();
                                 again->setType("sendticket");
                                 again->setIndex(0);
                                 again->setFrom(player.injector().getInstance<bramble::ModelFriends>()->getFriendByFbuid(kAda));
                                 bramble::EventInbox accept(bramble::EventInbox::CMD_DELETE_INBOX, nullptr,
                                                            bramble::EventInbox::RequestList{again});
                                 const std::size_t refreshed = player.game.count(bramble::EventInbox::UPDATED);
                                 player.game.dispatch(accept);
                                 player.await([&] { return player.game.count(bramble::EventInbox::UPDATED) > refreshed; });
                                 player.game.frames(30);
                                 player.found.expectEq(player.user()->ticketsCount(), had, "a second accept's tickets");
                             }),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ticketsIn(basile), before + 1);

    // Ada unlocks the first sponsor with Basile's help, and invites her friends to help more.
    EXPECT_EXIT(e2e::onPhone(ada, port, kAda, [](PhonePlayer& player) { unlockWithBasile(player); }),
                ::testing::ExitedWithCode(0), "");
    bool helped = false;
    e2e::readSave(ada, [&](testing_support::GameState& state) {
        auto first = state.injector->getInstance<bramble::ModelSponsors>()->sponsors().front();
        helped = first->unlocked() && first->friends().size() == 1 && first->friends().front()->fbuid() == kBasile;
    });
    EXPECT_TRUE(helped) << "the unlock with Basile's help is not on the disk";

    // The service recorded both requests of the social network, and the ask's and the gift's stories.
    std::vector<std::string> requests;
    for (const platform::Value& request : e2e::socialRecords(port, "requests"))
        requests.push_back(request.get("from").toText() + ">" + platform::toJson(request.get("to")) + " " +
                           request.get("action_type").toText());
    EXPECT_EQ(requests, (std::vector<std::string>{"1002>[\"1001\"] askfor", "1001>[\"1002\"] send",
                                                  "1001>[] askfor"}));
    std::vector<std::string> stories;
    for (const platform::Value& story : e2e::socialRecords(port, "stories"))
        stories.push_back(story.get("person").toText() + " " + story.get("action").toText());
    // The unlock's story is not posted: this login of Ada's holds no publishing permission, and the
    // game's own stories ask for it once per installation (her gift's story asked already).
    EXPECT_EQ(stories, (std::vector<std::string>{"1002 askfor", "1001 send"}));
}

// Carmen asked Dorian for a ticket while they were friends; then they are no longer friends.
TEST(SocialPhoneInProcess, AStrangersMessageIsRefusedAndSkipped)
{
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path carmen = dir.path() / "carmen", dorian = dir.path() / "dorian";
    e2e::copyFolder(e2e::preparedSave(), carmen);
    e2e::copyFolder(e2e::preparedSave(), dorian);
    {
        e2e::CloudServiceProcess friends({"--data", data.string()});
        ASSERT_GT(friends.port(), 0);
        const int port = friends.port();
        EXPECT_EXIT(e2e::onPhone(dorian, port, kDorian,
                                 [](PhonePlayer& player) {
                                     player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kDorian)),
                                                           std::string("own"), "Dorian's first login");
                                 }),
                    ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(e2e::onPhone(carmen, port, kCarmen,
                                 [](PhonePlayer& player) {
                                     player.found.expectEq(player.logIn(PhonePlayer::buttonOf(kCarmen)),
                                                           std::string("own"), "Carmen's first login");
                                     askForTicket(player, kDorian);
                                 }),
                    ::testing::ExitedWithCode(0), "");
        bool asked = false;
        for (const auto& line : friends.lines())
            asked |= line.find("CloudService.setInbox 2 ok") != std::string::npos;
        EXPECT_TRUE(asked) << "Carmen's ask never reached Dorian's inbox";
    }

    e2e::CloudServiceProcess strangers(
        {"--data", data.string(), "--config", e2e::configWithoutFriends(dir.path(), kCarmen, kDorian).string()});
    ASSERT_GT(strangers.port(), 0);
    const int port = strangers.port();
    // The service refuses a message to someone who is no longer a friend.
    EXPECT_EXIT(e2e::onPhone(carmen, port, kCarmen,
                             [](PhonePlayer& player) {
                                 std::optional<bool> sent;
                                 player.injector().getInstance<bramble::ModelCloud>()->setInbox(
                                     kDorianAccount, "{}", [&] { sent = true; }, [&] { sent = false; });
                                 player.found.require(player.await([&] { return sent.has_value(); }), "no answer");
                                 player.found.expect(!*sent, "the service took a message to a stranger");
                             }),
                ::testing::ExitedWithCode(0), "");
    // Dorian's reading skips the message Carmen sent when they were friends.
    EXPECT_EXIT(e2e::onPhone(dorian, port, kDorian,
                             [](PhonePlayer& player) {
                                 std::optional<bramble::EventInbox::RequestList> read;
                                 player.game.context()->eventDispatcher()->addEventListener(
                                     bramble::EventInbox::UPDATED, [&](platform::Event& event) {
                                         if (auto& requests = static_cast<bramble::EventInbox&>(event).requests())
                                             read = *requests;
                                     });
                                 bramble::EventInbox check(bramble::EventInbox::CMD_GET_INBOX, nullptr);
                                 player.game.dispatch(check);
                                 player.found.require(player.await([&] { return read.has_value(); }), "no inbox read");
                                 player.found.expectEq(read->size(), std::size_t{0}, "requests from a stranger");
                             }),
                ::testing::ExitedWithCode(0), "");
    bool stored = false;
    for (const auto& line : strangers.lines())
        stored |= line.find("CloudService.getInbox 1 ok") != std::string::npos;
    EXPECT_TRUE(stored) << "Dorian's inbox was never read";
}

} // namespace
