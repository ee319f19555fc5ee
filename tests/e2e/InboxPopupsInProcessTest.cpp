// The ask-for-tickets and inbox pop-ups in the whole game, by presses: the tickets pop-up's ask
// button opens the friend grid (two made-up friends on the desktop), whose invite hands the ask
// to the inbox; the inbox pop-up, asked for as the inbox reading asks for it, hands the ticked
// requests on, stays open and takes the next list.
#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "views/components/ViewAskTickets.hpp"
#include "views/components/ViewInbox.hpp"
#include "views/components/ViewTickets.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::EventInbox;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;
using Requests = std::vector<std::shared_ptr<bramble::VOInboxRequest>>;

// Builds a request as the inbox would hold it. Every call makes its own sender, whose aid follows
// from the name ("Ada" gives "aid-Ada"), so no two requests share a friend record.
std::shared_ptr<bramble::VOInboxRequest> received(const std::string& type, const std::string& name, int index)
{
    auto sender = std::make_shared<bramble::VOFriend>();
    sender->setAid("aid-" + name);
    sender->setFName(name);
    auto vo = std::make_shared<bramble::VOInboxRequest>();
    vo->setType(type);
    vo->setFrom(sender);
    vo->setIndex(index);
    vo->setAppid("1");
    return vo;
}

// Plays both halves in one run of the game and ends the process instead of returning, so the
// caller has to read the result from the exit code. The listeners hold references to locals here,
// which stay alive because the function is never left.
[[noreturn]] void play(const fs::path& folder)
{
    InProcessGame::Options options;
    options.storageDir = folder;
    options.tutorialDone = true;
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_TICKETS, EventUI::CMD_BUILD_ASK_TICKETS, EventUI::CMD_BUILD_INBOX,
                                 EventInbox::CMD_SET_INBOX, EventInbox::CMD_DELETE_INBOX});
    Findings found(game);
    e2e::openHome(game, found);
    // Empty until the event comes, which keeps "nothing dispatched yet" apart from "dispatched
    // with an empty list": the waits below look at has_value() and the sizes are checked
    // separately.
    std::optional<Requests> asked;
    std::optional<Requests> accepted;
    auto bus = game.context()->eventDispatcher();
    // The cast is unchecked and holds only while this event type is dispatched as an EventInbox. A
    // second dispatch would overwrite the first list.
    bus->addEventListener(EventInbox::CMD_SET_INBOX,
                          [&](platform::Event& event) { asked = static_cast<EventInbox&>(event).requests(); });
    bus->addEventListener(EventInbox::CMD_DELETE_INBOX,
                          [&](platform::Event& event) { accepted = static_cast<EventInbox&>(event).requests(); });
    const auto untilTouch = [&] {
        found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    };

    // Asking: the tickets pop-up, its ask button, a friend ticked and invited.
    e2e::pressShown(game, found, "ticket");
    found.require(game.runUntil([] { return popupOf<bramble::ViewTickets>() != nullptr; }), "no tickets pop-up");
    // The wait above ends as soon as the pop-up exists, which doesn't yet mean that it can be
    // pressed; the frames and the touch check come before the next press.
    game.frames(45);
    untilTouch();
    e2e::pressShown(game, found, "tickets_ask");
    found.require(game.runUntil([] { return popupOf<bramble::ViewAskTickets>() != nullptr; }), "no ask pop-up");
    game.frames(45);
    untilTouch();
    auto ask = popupOf<bramble::ViewAskTickets>();
    found.require(ask->rows().size() == 2, "not two made-up friends on the desktop");
    // Copied out before the invite, since the pop-up is gone by the time the ask is compared. Rows
    // count from 0, so rows()[1] is the friend that "ask_friend_1" ticks.
    const std::string chosen = ask->rows()[1]->friendRecord()->fbuid();
    found.expect(!ask->inviteButton()->active(), "invite active at first");
    e2e::pressShown(game, found, "ask_friend_1");
    game.frames(2);
    found.expectEq(ask->countSelect(), 1, "the count after one tick");
    e2e::pressShown(game, found, "ask_invite");
    found.require(game.runUntil([&] { return asked.has_value(); }), "no ask handed to the inbox");
    // Comes before the front() calls, which are undefined on an empty vector.
    found.require(asked->size() == 1, "not one ask");
    found.expectEq(asked->front()->toFbuid(), chosen, "the ask's friend");
    found.expectEq(asked->front()->toActionType(), std::string("askfor"), "the ask's action");
    found.require(game.runUntil([] { return popupOf<bramble::ViewAskTickets>() == nullptr; }), "the ask pop-up stayed");
    // Only the upper pop-up may close: the tickets pop-up it was opened from has to be still
    // there.
    found.expect(popupOf<bramble::ViewTickets>() != nullptr, "the tickets pop-up went with it");
    untilTouch();

    // The inbox, with three requests of which one is of a kind the game ignores.
    auto record = std::make_shared<bramble::DataBuilderInbox>();
    // The record stays in this function's hands so that the accepted request can be compared with
    // it later.
    record->requests = {received("askforticket", "Ada", 0), received("likeapage", "Bo", 1),
                        received("sendticket", "Cy", 2)};
    EventUI build(EventUI::CMD_BUILD_INBOX, nullptr, bramble::ViewInbox::viewClass(), record, "popup", "RightToLeft");
    game.dispatch(build);
    found.require(game.runUntil([] { return popupOf<bramble::ViewInbox>() != nullptr; }), "no inbox pop-up");
    game.frames(45);
    untilTouch();
    auto inbox = popupOf<bramble::ViewInbox>();
    found.require(inbox->rows().size() == 2, "not two rows");
    // Row numbers skip the ignored request: "likeapage" gets no row, so row 0 is Ada's, row 1 is
    // Cy's, and this press ticks requests[2].
    e2e::pressShown(game, found, "inbox_row_1");
    game.frames(2);
    e2e::pressShown(game, found, "inbox_accept");
    found.require(game.runUntil([&] { return accepted.has_value(); }), "nothing accepted");
    found.require(accepted->size() == 1, "not one request accepted");
    // Compares pointers: the inbox must hand on the very object it was given, not an equal copy.
    found.expect(accepted->front() == record->requests[2], "not the ticked request");
    // Gives a closing pop-up time to go before the check; comparing with the earlier pointer also
    // rules out a new inbox in its place.
    game.frames(30);
    found.expect(popupOf<bramble::ViewInbox>() == inbox, "the inbox closed on accepting");

    EventInbox updated(EventInbox::UPDATED, nullptr, Requests{received("askforticket", "Di", 0)});
    game.dispatch(updated);
    // No frames run after the dispatch, so the open inbox has to rebuild its rows while the event
    // is being handled. Two rows become one, and no tick carries over.
    found.expectEq(inbox->rows().size(), std::size_t{1}, "the rows after the refresh");
    found.expectEq(inbox->countSelect(), 0, "the count after the refresh");
    e2e::tapMiddle(game, found, inbox->btnClose().get(), "close button");
    found.require(game.runUntil([] { return popupOf<bramble::ViewInbox>() == nullptr; }), "the inbox stayed");
    found.done();
}

TEST(InboxPopupsInProcess, TheAskPopupHandsTheAskOnAndTheInboxTheAcceptedRequests)
{
    // Owned by the parent process, because the child running play() exits without destroying its
    // locals.
    testing_support::TempDir dir;
    EXPECT_EXIT(play(dir.path() / "save"), ::testing::ExitedWithCode(0), "");
}

} // namespace
