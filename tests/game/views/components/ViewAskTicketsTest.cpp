/*
 * Opens the ticket request pop-up with a chosen number of made-up friends and checks its layout,
 * its tick count and what it sends. `open` builds the record, registers, updates and shows the
 * pop-up, then collects its signals in `signals` and `asks`. Taps go through the stage at computed
 * points, so a misplaced row or button makes a test fail just as a wrong count does. Tracked ids
 * land in `tracker`, which has to be installed before the pop-up is used.
 */
#include "views/components/ViewAskTickets.hpp"

#include "controllers/commands/build/datas/DataBuilderAskTickets.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectAll.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "platform/display/ScrollContainer.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderAskTickets;
using bramble::ViewAskTickets;
using bramble::VOFriend;
using bramble::VOInboxRequest;
using Names = std::vector<std::string>;

// The pop-up where the stack puts it, with what it signals kept; rows and buttons are tapped
// where the player would.
class ViewAskTicketsTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        testing_support::RecordingTracker::install(tracker);
    }
    void TearDown() override
    {
        // A test that failed before `open` leaves no pop-up, hence the check; one that is open
        // goes before the base takes the stage down.
        if (popup)
            popup->remove();
        popup.reset();
        bramble::TrackerManager::reset();
        WidgetFixture::TearDown();
    }

    // Friend i gets the id "id" + i and names ending in i, counted from 0, so a test can tell from
    // a row or a request which friend it stands for.
    void open(int count)
    {
        auto record = std::make_shared<DataBuilderAskTickets>();
        for (int i = 0; i < count; ++i) {
            auto vo = std::make_shared<VOFriend>();
            vo->setFbuid("id" + std::to_string(i));
            vo->setFName("First" + std::to_string(i));
            vo->setLName("Last" + std::to_string(i));
            record->friends.push_back(vo);
        }
        popup = std::make_shared<ViewAskTickets>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(record);
        popup->show();
        // Listening starts after `show()`, so signals sent while the pop-up is being built are not
        // recorded. The pointer form of `any_cast` gives null for another payload type instead of
        // throwing, so the close signal leaves `asks` as it was.
        popup->addSignal([this](const std::string& type, const std::any& data) {
            signals.push_back(type);
            if (const auto* list = std::any_cast<std::vector<std::shared_ptr<VOInboxRequest>>>(&data))
                asks = *list;
        });
        runtime.advance(0.35);
    }
    // The recorded signals and requests are kept across a reopen; only the pop-up is replaced.
    void reopen(int count)
    {
        popup->remove();
        open(count);
    }

    // A point inside row i while the area is not scrolled.
    void tapRow(int i) { tap(popup->x() + 20 + 30 + 500 * (i / 4) + 150, popup->y() + 208 + 140 * (i % 4) + 50); }
    void tapSelectAll() { tapOn(*popup->selectAll()->button()); }
    void tapInvite() { tapOn(*popup->inviteButton()); }
    // Checks the three values that have to agree after each tap: the number of ticked rows, the
    // select-all box and whether the invite button can be pressed.
    void expectCount(int count, bool allTick, bool inviteActive)
    {
        EXPECT_EQ(popup->countSelect(), count);
        EXPECT_EQ(popup->selectAll()->ticked(), allTick);
        EXPECT_EQ(popup->inviteButton()->active(), inviteActive);
    }

    std::shared_ptr<ViewAskTickets> popup;
    std::shared_ptr<bramble::test::RecordingTracker> tracker = std::make_shared<bramble::test::RecordingTracker>();
    Names signals;
    std::vector<std::shared_ptr<VOInboxRequest>> asks;
};

TEST_F(ViewAskTicketsTest, FiveFriendsFillAColumnOfFourThenTopTheNextWithoutScrollBar)
{
    open(5);
    EXPECT_EQ(popup->title(), "ASK_TICKETS_POPUP_TITLE");
    EXPECT_DOUBLE_EQ(popup->backgroundW(), 1870);
    EXPECT_DOUBLE_EQ(popup->backgroundH(), 1060);
    ASSERT_EQ(popup->rows().size(), 5u);
    // Rows fill downwards, four to a column: x is 30 + 500 * (i / 4) and y is 140 * (i % 4). Row 3
    // stands at (30, 420) and row 4 starts the next column at (530, 0).
    const std::vector<std::pair<double, double>> places{{30, 0}, {30, 140}, {30, 280}, {30, 420}, {530, 0}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(popup->rows()[i]->x(), places[i].first);
        EXPECT_DOUBLE_EQ(popup->rows()[i]->y(), places[i].second);
        EXPECT_EQ(popup->rows()[i]->friendRecord()->lName(), "Last" + std::to_string(i));
        EXPECT_FALSE(popup->rows()[i]->checked());
    }
    EXPECT_FALSE(popup->scroller()->visible());
    expectCount(0, false, false);
    const auto& invite = *popup->inviteButton();
    // The button is centred 60 from the right edge and 40 from the bottom one, at (1810, 1020).
    EXPECT_DOUBLE_EQ(invite.x() + invite.width() / 2, 1870 - 60);
    EXPECT_DOUBLE_EQ(invite.y() + invite.height() / 2, 1060 - 40);

    // Sixteen friends fill four columns and need no bar, while the seventeenth opens a fifth
    // column and brings it up. The count of 17 comes last because the scroll limit is then read
    // from that pop-up: 30 + 2000 + 530 + 1 - 1830 = 731.
    for (int count : {16, 17}) {
        SCOPED_TRACE(count);
        reopen(count);
        EXPECT_EQ(popup->scroller()->visible(), count > 16);
    }
    // The end marker lets the fifth column scroll fully into view.
    EXPECT_DOUBLE_EQ(popup->area()->maxHorizontalScrollPosition(), 30 + 4 * 500 + 530 + 1 - 1830);
}

TEST_F(ViewAskTicketsTest, TheCountFollowsTheTicksAndTheSelectAllBox)
{
    open(3);
    struct Step {
        const char* what;
        std::function<void()> act;
        int count;
        bool allTick;
        bool inviteActive;
    };
    // The steps share one pop-up, so their order matters: each expected count builds on the one
    // before. Ticking the last open row sets the select-all box by itself, and unticking a row
    // clears it. After "select all" every row is ticked, so the tap on row 2 takes one away, 3 - 1
    // = 2.
    const std::vector<Step> steps{
        {"tick the first", [&] { tapRow(0); }, 1, false, true},
        {"tick the second", [&] { tapRow(1); }, 2, false, true},
        {"tick the third", [&] { tapRow(2); }, 3, true, true},
        {"untick one", [&] { tapRow(1); }, 2, false, true},
        {"select all", [&] { tapSelectAll(); }, 3, true, true},
        {"then one tap", [&] { tapRow(2); }, 2, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        expectCount(step.count, step.allTick, step.inviteActive);
    }
    // Ticking is the pop-up's own affair; nothing is sent until the invite button is pressed.
    EXPECT_TRUE(signals.empty());
}

TEST_F(ViewAskTicketsTest, WithNoFriendSelectAllTicksTheBoxButInviteStaysInactive)
{
    open(0);
    expectCount(0, false, false);
    tapSelectAll();
    // The box follows its own tap here, not a comparison of counts: 0 of 0 rows left it unticked
    // at the opening. The invite button goes by the count, which is still 0.
    expectCount(0, true, false);
    tapInvite();
    EXPECT_TRUE(signals.empty());
    EXPECT_TRUE(tracker->ids().empty());
}

TEST_F(ViewAskTicketsTest, InviteClosesTracksAndAsksTheTickedFriendsLastFirst)
{
    open(3);
    tapRow(0);
    tapRow(2);
    tapInvite();
    EXPECT_EQ(tracker->ids(), std::vector<int>{150104});
    // Both requests travel in a single signal. Rows 0 and 2 are ticked and the list is built from
    // the end, so "id2" stands before "id0".
    ASSERT_EQ(signals, Names{ViewAskTickets::ASK});
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0]->toFbuid(), "id2");
    EXPECT_EQ(asks[1]->toFbuid(), "id0");
    for (const auto& ask : asks) {
        EXPECT_EQ(ask->toActionType(), "askfor");
        EXPECT_EQ(ask->toObjectType(), "ticket");
        EXPECT_EQ(ask->type(), "");
        EXPECT_EQ(ask->from(), nullptr);
    }
    EXPECT_FALSE(popup->touchable()) << "closing";
    tapInvite();
    EXPECT_EQ(signals.size(), 1u) << "once";
    runtime.advance(0.35);
    // The close signal comes when the closing time has run out, after the request signal that was
    // sent on the press itself.
    EXPECT_EQ(signals.back(), "PopupView.CLICK_CLOSE");
}

TEST_F(ViewAskTicketsTest, FocusIdsGiveTheButtonsAndTheFriendsByPlace)
{
    open(2);
    EXPECT_EQ(popup->getFocusButton("ask_invite"), popup->inviteButton());
    EXPECT_EQ(popup->getFocusButton("ask_select_all"), popup->selectAll()->button());
    // The number in the id is the row's place from 0, so "ask_friend_1" is the second row. With
    // two friends, place 2 is past the end and gives null, as does an id that belongs to another
    // pop-up.
    EXPECT_EQ(popup->getFocusButton("ask_friend_1"), popup->rows()[1]);
    EXPECT_EQ(popup->getFocusButton("ask_friend_2"), nullptr);
    EXPECT_EQ(popup->getFocusButton("inbox_accept"), nullptr);
}

} // namespace
} // namespace widget_test
