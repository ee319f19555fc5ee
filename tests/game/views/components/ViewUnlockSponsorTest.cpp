/*
 * Opens the sponsor unlocking pop-up on a test stage and checks its layout, how its rows are
 * ticked and what it signals. The fixture's open() builds a record from a needed quantity and a
 * number of candidates, shows the pop-up and collects its signals; the tests then tap computed
 * stage points and compare rows, buttons and signals. Time moves when a test advances the runtime
 * or sends a touch, so opening and closing have to be waited out. A test that opens a second
 * pop-up removes the first itself, as the fixture holds just one.
 */
#include "views/components/ViewUnlockSponsor.hpp"

#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOSponsor.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderUnlockSponsor;
using bramble::ViewUnlockSponsor;
using bramble::VOFriend;
using bramble::VOSponsor;
using Names = std::vector<std::string>;

// The pop-up where the stack puts it, with what it signals kept; rows and buttons are tapped
// where the player would (the frame rests at (25, 201) on the design stage).
class ViewUnlockSponsorTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Installed before any pop-up opens, so that the title finds its text and %friends can be
        // replaced by the quantity.
        platform::text::Translations::install(platform::text::MoCatalogue::parse(
            testing_support::moFile({{"UNLOCKSPONSOR_TITLE", "Pick your helpers: %friends needed"}})).value());
        testing_support::RecordingTracker::install(tracker);
    }
    void TearDown() override
    {
        // Null when a test has already removed and reset its pop-up. The removal comes before the
        // base tear-down, which lets the stage go.
        if (popup)
            popup->remove();
        popup.reset();
        bramble::TrackerManager::reset();
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    static std::shared_ptr<VOSponsor> sponsor(int quantity)
    {
        auto vo = std::make_shared<VOSponsor>();
        vo->setId(1);
        vo->setQuantity(quantity);
        return vo;
    }

    // Candidate i gets the id "id<i>" and the names "First<i>" and "Last<i>", so a test can tell
    // from a row or a signal which candidate it holds. A count of 0 gives an empty list.
    static std::vector<std::shared_ptr<VOFriend>> friends(int count)
    {
        std::vector<std::shared_ptr<VOFriend>> list;
        for (int i = 0; i < count; ++i) {
            auto vo = std::make_shared<VOFriend>();
            vo->setFbuid("id" + std::to_string(i));
            vo->setFName("First" + std::to_string(i));
            vo->setLName("Last" + std::to_string(i));
            list.push_back(vo);
        }
        return list;
    }

    void open(int quantity, int candidates)
    {
        auto record = std::make_shared<DataBuilderUnlockSponsor>();
        record->sponsor = sponsor(quantity);
        record->friends = friends(candidates);
        popup = std::make_shared<ViewUnlockSponsor>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(record);
        popup->show();
        // Attached after show(), so signals holds what is sent from here on and starts out empty
        // for the tests.
        popup->addSignal([this](const std::string& type, const std::any& data) {
            signals.push_back(type);
            // The pointer form of any_cast gives null on another payload type instead of throwing,
            // so such a signal is still listed and signalled keeps its last value.
            if (const auto* vo = std::any_cast<std::shared_ptr<VOSponsor>>(&data))
                signalled = *vo;
        });
        runtime.advance(0.35);
    }

    // A point inside row i while the area is not scrolled.
    double rowX(int i) const { return popup->x() + 20 + 30 + 500 * (i / 4) + 150; }
    // Rows fill a column of four before the next one starts. Row 5 is in column 5 / 4 = 1 at place
    // 5 % 4 = 1, so its point is 20 + 30 + 500 + 150 = 700 right of the frame's corner and 208 +
    // 140 + 50 = 398 below it.
    double rowY(int i) const { return popup->y() + 208 + 140 * (i % 4) + 50; }
    void tapRow(int i) { tap(rowX(i), rowY(i)); }
    // A button's x() is its middle, not its left edge, so no half width is added.
    void tapButton(const bramble::UIBigButton& button) { tap(popup->x() + button.x(), popup->y() + button.y()); }

    // Counts the marks on the rows themselves, so that tests can hold it against the pop-up's own
    // countSelect().
    int ticked() const
    {
        int count = 0;
        for (const auto& row : popup->rows())
            count += row->checked() ? 1 : 0;
        return count;
    }

    std::shared_ptr<ViewUnlockSponsor> popup;
    std::shared_ptr<bramble::test::RecordingTracker> tracker = std::make_shared<bramble::test::RecordingTracker>();
    Names signals;
    // The sponsor of the latest signal that carried one; null until then.
    std::shared_ptr<VOSponsor> signalled;
};

TEST_F(ViewUnlockSponsorTest, ShowsTheTitleWithTheQuantityAndTheRowsInColumnsOfFour)
{
    open(3, 6);
    EXPECT_EQ(popup->title(), "Pick your helpers: 3 needed");
    EXPECT_DOUBLE_EQ(popup->backgroundW(), 1870);
    EXPECT_DOUBLE_EQ(popup->backgroundH(), 1060);
    EXPECT_DOUBLE_EQ(popup->x(), 25);
    ASSERT_EQ(popup->rows().size(), 6u);
    // Positions inside the scrolled area, not on the frame: index 4 begins the second column at 30
    // + 500 = 530, back at y 0.
    const std::vector<std::pair<double, double>> places{{30, 0}, {30, 140}, {30, 280}, {30, 420}, {530, 0}, {530, 140}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(popup->rows()[i]->x(), places[i].first);
        EXPECT_DOUBLE_EQ(popup->rows()[i]->y(), places[i].second);
        EXPECT_EQ(popup->rows()[i]->friendRecord()->fName(), "First" + std::to_string(i));
        EXPECT_FALSE(popup->rows()[i]->checked());
    }
    EXPECT_DOUBLE_EQ(popup->area()->x(), 20);
    EXPECT_DOUBLE_EQ(popup->area()->y(), 208);
    // The buttons stand on the frame's bottom right, invite left of activate.
    const auto& active = *popup->activateButton();
    // x() plus half the width is the right edge, which stays 60 units inside the frame; the invite
    // button ends 40 units before the activate button begins.
    EXPECT_DOUBLE_EQ(active.x() + active.width() / 2, 1870 - 60);
    EXPECT_DOUBLE_EQ(popup->inviteButton()->x() + popup->inviteButton()->width() / 2, active.x() - active.width() / 2 - 40);
    EXPECT_FALSE(active.active());
    EXPECT_FALSE(popup->notEnoughText()->visible());
    EXPECT_FALSE(popup->research()->visible());
}

TEST_F(ViewUnlockSponsorTest, TheScrollBarShowsOnlyBeyondFourFullColumns)
{
    // Sixteen rows fill four columns of four; the 17th opens a fifth at x 30 + 500 * 4 = 2030,
    // beyond the 1870 wide frame.
    for (int candidates : {16, 17}) {
        SCOPED_TRACE(candidates);
        open(1, candidates);
        EXPECT_EQ(popup->scroller()->visible(), candidates > 16);
        // open() overwrites the pointer, so without this the first pop-up would stay on the stage
        // under the second.
        popup->remove();
        popup.reset();
    }
}

TEST_F(ViewUnlockSponsorTest, TickingTheNeededRowsActivatesAndGreysTheRestUntilOneIsUnticked)
{
    open(2, 5);
    tapRow(0);
    EXPECT_EQ(popup->countSelect(), 1);
    EXPECT_FALSE(popup->activateButton()->active());
    tapRow(3);
    EXPECT_EQ(popup->countSelect(), 2);
    EXPECT_TRUE(popup->activateButton()->active());
    // These are the rows left unticked. Rows 0 and 3 must stay touchable, or the choice could not
    // be taken back.
    for (std::size_t i : {1u, 2u, 4u}) {
        EXPECT_FALSE(popup->rows()[i]->touchable()) << i;
        EXPECT_DOUBLE_EQ(popup->rows()[i]->alpha(), 0.5) << i;
    }
    EXPECT_DOUBLE_EQ(popup->rows()[0]->alpha(), 1);

    // A greyed row takes no tap: never more ticked than needed.
    tapRow(4);
    // Both counts are checked, as a mark could appear on the row without being counted, or the
    // other way round.
    EXPECT_EQ(ticked(), 2);
    EXPECT_EQ(popup->countSelect(), 2);

    tapRow(3);
    EXPECT_EQ(popup->countSelect(), 1);
    EXPECT_FALSE(popup->activateButton()->active());
    for (const auto& row : popup->rows()) {
        EXPECT_TRUE(row->touchable());
        EXPECT_DOUBLE_EQ(row->alpha(), 1);
    }
}

TEST_F(ViewUnlockSponsorTest, ATickBeyondTheNeedIsUndone)
{
    open(1, 3);
    tapRow(0);
    // A row made touchable again by hand still cannot be the second one ticked.
    popup->rows()[1]->setTouchable(true);
    tapRow(1);
    // The limit has to hold in the tick handling too, not just through the greyed rows. The check
    // is on the number of marks, not on which row keeps its mark.
    EXPECT_EQ(ticked(), 1);
    EXPECT_EQ(popup->countSelect(), 1);
    EXPECT_TRUE(popup->activateButton()->active());
}

TEST_F(ViewUnlockSponsorTest, ActivateSendsTheTickedFriendsLastToFirstAndCloses)
{
    open(3, 6);
    tapButton(*popup->activateButton());
    EXPECT_TRUE(signals.empty()) << "inactive: only the unavailable sound";
    EXPECT_EQ(played().back(), "sndUnavailable");

    // Tapped out of order on purpose: the expected id4, id2, id1 follows the row index downwards,
    // whereas reversed tap order would give id2, id4, id1.
    for (int i : {1, 4, 2})
        tapRow(i);
    tapButton(*popup->activateButton());
    ASSERT_EQ(signals, Names{ViewUnlockSponsor::UNLOCK_SPONSOR});
    ASSERT_NE(signalled, nullptr);
    Names helpers;
    for (const auto& vo : signalled->friends())
        helpers.push_back(vo->fbuid());
    EXPECT_EQ(helpers, (Names{"id4", "id2", "id1"}));
    // The signalled sponsor has three friends while the pop-up's has none, so the two are separate
    // objects.
    EXPECT_TRUE(popup->sponsor()->friends().empty()) << "the record's sponsor is left as it was";
    // Touch is cut off at the tap itself; the close signal follows once the closing time has run.
    EXPECT_FALSE(popup->touchable()) << "closing";
    runtime.advance(0.35);
    EXPECT_EQ(signals.back(), "PopupView.CLICK_CLOSE");
}

TEST_F(ViewUnlockSponsorTest, InviteTracksAndSignalsTheSponsorWhileClosing)
{
    open(3, 6);
    tapButton(*popup->inviteButton());
    EXPECT_EQ(tracker->ids(), std::vector<int>{150104});
    EXPECT_EQ(signals, Names{ViewUnlockSponsor::INVITE});
    // Compares pointers: the invitation hands over the record's own sponsor, unlike activation.
    EXPECT_EQ(signalled, popup->sponsor());
    // Lands while the pop-up is still closing, and must not send a second invitation.
    tapButton(*popup->inviteButton());
    EXPECT_EQ(signals.size(), 1u) << "once";
}

TEST_F(ViewUnlockSponsorTest, TooFewCandidatesLeaveOnlyTheInvitationAndTheText)
{
    open(5, 2);
    EXPECT_FALSE(popup->activateButton()->visible());
    EXPECT_FALSE(popup->area()->visible());
    EXPECT_FALSE(popup->scroller()->visible());
    EXPECT_TRUE(popup->notEnoughText()->visible());
    // With the activate button hidden, the invite button takes over its place.
    EXPECT_DOUBLE_EQ(popup->inviteButton()->x(), popup->activateButton()->x());
}

TEST_F(ViewUnlockSponsorTest, FocusIdsGiveTheActivateButtonAndTheFirstRow)
{
    open(1, 2);
    EXPECT_EQ(popup->getFocusButton("active"), popup->activateButton());
    EXPECT_EQ(popup->getFocusButton("friend_farmer"), popup->rows().front());
    EXPECT_EQ(popup->getFocusButton("garage"), nullptr);
    // TearDown would remove just the pop-up opened last, so this one goes here.
    popup->remove();
    open(1, 0);
    // With no candidates there is no first row to give.
    EXPECT_EQ(popup->getFocusButton("friend_farmer"), nullptr);
}

TEST_F(ViewUnlockSponsorTest, TheAreaAndTheScrollBarFollowEachOtherAndADragTicksNothing)
{
    open(1, 24);
    const double max = popup->area()->maxHorizontalScrollPosition();
    // 24 rows make six columns, wider than the area. The knob check below also divides by this
    // value.
    ASSERT_GT(max, 0);
    // Dragging the area by a row to the left.
    press(rowX(5), rowY(5));
    moveTo(rowX(5) - 100, rowY(5));
    moveTo(rowX(5) - 300, rowY(5));
    release(rowX(5) - 300, rowY(5));
    // The scroll follows the whole distance from the press, 300, and not the last step of 200.
    EXPECT_DOUBLE_EQ(popup->area()->horizontalScrollPosition(), 300);
    // The knob travels 1750 units over the full scroll range, so its place is the scrolled share
    // of that.
    EXPECT_DOUBLE_EQ(popup->scroller()->knob()->x(), 1750 * 300 / max);
    EXPECT_EQ(ticked(), 0) << "a drag is no tap";
    EXPECT_DOUBLE_EQ(popup->rows()[5]->back()->scaleX(), 1) << "nor does the row stay pressed";

    // Dragging the bar's knob to its end.
    const double barY = popup->y() + 780 + 20;
    press(popup->x() + 60 + 10, barY);
    moveTo(popup->x() + 60 + 1750, barY);
    // Read before the release, so the area has to follow during the drag.
    EXPECT_DOUBLE_EQ(popup->area()->horizontalScrollPosition(), max);
    release(popup->x() + 60 + 1750, barY);
}

} // namespace
} // namespace widget_test
