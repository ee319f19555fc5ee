/*
 * Opens the inbox pop-up with made-up requests, ticks rows by touch and checks the rows, the
 * count, the buttons and the signals that follow. request() makes the data, and open() runs the
 * pop-up through registration, update and show before it listens. Later lists arrive through
 * onInboxUpdated(), which builds the rows anew. The taps are worked out from the layout, so the
 * sizes registered in SetUp and the offsets in the tests must agree.
 */
#include "views/components/ViewInbox.hpp"

#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/events/EventInbox.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectAll.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderInbox;
using bramble::EventInbox;
using bramble::ViewInbox;
using bramble::VOInboxRequest;
using Requests = std::vector<std::shared_ptr<VOInboxRequest>>;

// The name ends up in the row's text through the sender. The index is the request's own number and
// need not match the row's place, since some types get no row.
std::shared_ptr<VOInboxRequest> request(const std::string& type, const std::string& name, int index = 0)
{
    auto sender = std::make_shared<bramble::VOFriend>();
    sender->setAid("aid-" + name);
    sender->setFName(name);
    auto vo = std::make_shared<VOInboxRequest>();
    vo->setType(type);
    vo->setFrom(sender);
    vo->setIndex(index);
    vo->setAppid("1");
    return vo;
}

// The pop-up where the stack puts it, with its own atlas there, and what it signals kept.
class ViewInboxTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // %friend is the place where the sender's name goes, as in "Ada asks you for a ticket!".
        // INBOX_TITLE has no entry, and the title is expected to read as that bare id.
        platform::text::Translations::install(platform::text::MoCatalogue::parse(
            testing_support::moFile({{"INBOX_POPUP_ASKTICKET_MESSAGE", "%friend asks you for a ticket!"},
                                     {"INBOX_POPUP_GIVETICKET_MESSAGE", "%friend sent you a ticket!"}}))
                                                  .value());
        // The layout sums rest on these sizes: a row is 140 high, and the scroll track is 40 wide
        // and 564 high.
        registerAtlas({{"inboxRowBack", 1560, 140}, {"inboxScrollTrack", 40, 564}, {"inboxScrollKnob", 64, 80}},
                      "popupInbox");
    }
    void TearDown() override
    {
        // Null when a test has already removed the pop-up and reset the pointer itself, so
        // remove() is not called twice.
        if (popup)
            popup->remove();
        popup.reset();
        bramble::GetVantelAssets::removeTextureAtlas("popupInbox");
        // The translations are installed globally and would otherwise reach the tests that run
        // afterwards.
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    void open(const Requests& requests)
    {
        auto record = std::make_shared<DataBuilderInbox>();
        record->requests = requests;
        popup = std::make_shared<ViewInbox>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(record);
        popup->show();
        // Added after show(), so signals holds nothing sent while the pop-up was opening.
        popup->addSignal([this](const std::string& type, const std::any& data) {
            signals.push_back(type);
            // The cast matches just this exact vector type. A signal with another payload adds its
            // type to signals and leaves the last list in signalled.
            if (const auto* list = std::any_cast<Requests>(&data))
                signalled = *list;
        });
        runtime.advance(0.35);
    }
    // "likeapage" gets no row, so the rows show requests 0, 1 and 3, and row 2 stands for
    // requests[3].
    Requests threeAndAStranger()
    {
        return {request("askforticket", "Ada", 0), request("sendticket", "Bo", 1), request("likeapage", "Cy", 2),
                request("askforticket", "Di", 3)};
    }

    // A point inside row i while the list is not scrolled.
    void tapRow(int i) { tap(popup->x() + 40 + 300, popup->y() + 160 + 164 * i + 70); }
    void tapSelectAll() { tapOn(*popup->selectAll()->button()); }
    void tapAccept() { tapOn(*popup->acceptButton()); }
    std::vector<bool> ticks() const
    {
        std::vector<bool> marks;
        for (const auto& row : popup->rows())
            marks.push_back(row->checked());
        return marks;
    }
    // Checks together the three things that must move in step: the number of ticks, the select-all
    // mark and whether accept can be pressed.
    void expectCount(int count, bool allTick, bool acceptActive)
    {
        EXPECT_EQ(popup->countSelect(), count);
        EXPECT_EQ(popup->selectAll()->ticked(), allTick);
        EXPECT_EQ(popup->acceptButton()->active(), acceptActive);
    }

    std::shared_ptr<ViewInbox> popup;
    std::vector<std::string> signals;
    Requests signalled;
};

TEST_F(ViewInboxTest, OnlyTheTwoTicketKindsGetRowsOneUnderTheOther)
{
    const Requests requests = threeAndAStranger();
    open(requests);
    EXPECT_EQ(popup->title(), "INBOX_TITLE");
    ASSERT_EQ(popup->rows().size(), 3u);
    // Rows stand 164 apart, 140 of height and 24 of gap, and a request without a row leaves no
    // hole between them.
    const std::vector<double> ys{0, 164, 328};
    const std::vector<std::string> texts{"Ada asks you for a ticket!", "Bo sent you a ticket!",
                                         "Di asks you for a ticket!"};
    for (std::size_t i = 0; i < ys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(popup->rows()[i]->y(), ys[i]);
        EXPECT_EQ(popup->rows()[i]->text()->text(), texts[i]);
        EXPECT_DOUBLE_EQ(popup->rows()[i]->text()->y(), 30);
    }
    // The row holds the very request it was given, whose index is 3 although the row's place is 2.
    EXPECT_EQ(popup->rows()[2]->vo(), requests[3]);
    expectCount(0, false, false);
    EXPECT_TRUE(popup->area()->vertical());
    EXPECT_DOUBLE_EQ(popup->area()->viewWidth(), 1644);
    EXPECT_DOUBLE_EQ(popup->area()->viewHeight(), 584);
    // The accept button stands on the frame's bottom right.
    const auto& accept = *popup->acceptButton();
    // x and y are the button's top left, so half its size is added: the centre lies 60 in from the
    // right and 40 up from the bottom of a 1760 x 1000 frame.
    EXPECT_DOUBLE_EQ(accept.x() + accept.width() / 2, 1760 - 60);
    EXPECT_DOUBLE_EQ(accept.y() + accept.height() / 2, 1000 - 40);
}

TEST_F(ViewInboxTest, AListOfOtherKindsShowsNoRowAndSelectAllTicksNothing)
{
    open({request("likeapage", "Ada"), request("askforsponsor", "Bo")});
    EXPECT_TRUE(popup->rows().empty());
    tapSelectAll();
    // None ticked out of none does not count as all ticked: the mark stays off and accept stays
    // inactive.
    expectCount(0, false, false);
}

TEST_F(ViewInboxTest, TheCountFollowsTheTicksAndTheSelectAllBoxNeverClearsThem)
{
    open(threeAndAStranger());
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<bool> ticks;
        int count;
        bool allTick;
        bool acceptActive;
    };
    // The steps build on each other, so their order matters. The mark is on just when all three
    // rows are ticked, and accept is active from one tick upwards. A second press on select-all
    // changes nothing, while unticking a single row takes the mark off.
    const std::vector<Step> steps{
        {"tick the first", [&] { tapRow(0); }, {true, false, false}, 1, false, true},
        {"tick the second", [&] { tapRow(1); }, {true, true, false}, 2, false, true},
        {"tick the third", [&] { tapRow(2); }, {true, true, true}, 3, true, true},
        {"untick one", [&] { tapRow(1); }, {true, false, true}, 2, false, true},
        {"select all", [&] { tapSelectAll(); }, {true, true, true}, 3, true, true},
        {"select all again", [&] { tapSelectAll(); }, {true, true, true}, 3, true, true},
        {"then one tap", [&] { tapRow(0); }, {false, true, true}, 2, false, true},
        {"untick the rest", [&] {
             tapRow(1);
             tapRow(2);
         }, {false, false, false}, 0, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(ticks(), step.ticks);
        expectCount(step.count, step.allTick, step.acceptActive);
    }
    EXPECT_TRUE(signals.empty()) << "ticking sends nothing out";
}

TEST_F(ViewInboxTest, AcceptSignalsTheTickedRequestsInRowOrderAndStaysOpen)
{
    const Requests requests = threeAndAStranger();
    open(requests);
    tapAccept();
    EXPECT_TRUE(signals.empty()) << "inactive with nothing ticked";
    // Ticked from the bottom up, so that a list in order of ticking would differ from the expected
    // list in row order.
    tapRow(2);
    tapRow(0);
    // The row taps may have played sounds too, so the press is looked for at the first place after
    // those already noted.
    const auto before = played().size();
    tapAccept();
    ASSERT_EQ(signals, std::vector<std::string>{ViewInbox::DELETE});
    EXPECT_EQ(signalled, (Requests{requests[0], requests[3]}));
    EXPECT_EQ(played()[before], "sndPress");
    // Time for a closing pop-up to leave the stage; this one must still be there and take touches.
    runtime.advance(1);
    EXPECT_NE(popup->parent(), nullptr) << "still shown";
    EXPECT_TRUE(popup->touchable());
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, true})) << "unchanged until the refresh";
}

TEST_F(ViewInboxTest, AnUpdateReplacesEveryRowClearsTheTicksAndScrollsBackUp)
{
    Requests many;
    for (int i = 0; i < 8; ++i)
        many.push_back(request("sendticket", "F" + std::to_string(i), i));
    open(many);
    // Eight rows make 7 * 164 + 140 = 1288 against a view of 584, so there is room to scroll down
    // 200 and the knob leaves the top.
    popup->area()->setVerticalScrollPosition(200);
    EXPECT_GT(popup->scroller()->knob()->y(), 0);
    tapSelectAll();
    // Holding the old row keeps it alive after the list lets go of it, so destroyed() can still be
    // asked and its address cannot be used again for the new row.
    const auto oldRow = popup->rows()[0];

    EventInbox updated(EventInbox::UPDATED, nullptr, Requests{request("askforticket", "Zed")});
    popup->onInboxUpdated(updated);
    ASSERT_EQ(popup->rows().size(), 1u);
    EXPECT_NE(popup->rows()[0], oldRow);
    EXPECT_TRUE(oldRow->destroyed());
    EXPECT_EQ(popup->area()->viewPort()->numChildren(), 1) << "the old rows left the list";
    EXPECT_EQ(popup->rows()[0]->text()->text(), "Zed asks you for a ticket!");
    EXPECT_DOUBLE_EQ(popup->rows()[0]->y(), 0);
    EXPECT_DOUBLE_EQ(popup->area()->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(popup->scroller()->knob()->y(), 0);
    expectCount(0, false, false);

    // A notice without a list empties the pop-up.
    EventInbox empty(EventInbox::UPDATED, nullptr);
    popup->onInboxUpdated(empty);
    EXPECT_TRUE(popup->rows().empty());
}

TEST_F(ViewInboxTest, TheListAndTheVerticalBarFollowEachOtherAndADragTicksNothing)
{
    Requests many;
    for (int i = 0; i < 8; ++i)
        many.push_back(request("askforticket", "F" + std::to_string(i), i));
    open(many);
    const double max = popup->area()->maxVerticalScrollPosition();
    // 1288 of rows less the 584 in view leaves 704 to scroll.
    EXPECT_DOUBLE_EQ(max, 7 * 164 + 140 - 584);
    EXPECT_DOUBLE_EQ(popup->area()->maxHorizontalScrollPosition(), 0);
    const double x = popup->x() + 40 + 300;
    const double y = popup->y() + 160 + 300;
    press(x, y);
    // The list follows the finger one to one: 250 up scrolls it by 250, and the knob goes to 564 *
    // 250 / 704, about 200.3.
    moveTo(x, y - 100);
    moveTo(x, y - 250);
    release(x, y - 250);
    EXPECT_DOUBLE_EQ(popup->area()->verticalScrollPosition(), 250);
    EXPECT_DOUBLE_EQ(popup->scroller()->knob()->y(), 564 * 250 / max);
    EXPECT_EQ(popup->countSelect(), 0) << "a drag is no tap";

    // Dragging the knob to the bar's end.
    const double barX = popup->x() + 1700 + 20;
    press(barX, popup->y() + 170 + 10);
    moveTo(barX, popup->y() + 170 + 564);
    release(barX, popup->y() + 170 + 564);
    EXPECT_DOUBLE_EQ(popup->area()->verticalScrollPosition(), max);
}

TEST_F(ViewInboxTest, FocusIdsGiveTheButtonsAndTheRowsByPlace)
{
    open(threeAndAStranger());
    EXPECT_EQ(popup->getFocusButton("inbox_accept"), popup->acceptButton());
    EXPECT_EQ(popup->getFocusButton("inbox_select_all"), popup->selectAll()->button());
    // The number in the id is the row's place and not the request's index: inbox_row_2 is the
    // request with index 3, and inbox_row_3 gives null.
    EXPECT_EQ(popup->getFocusButton("inbox_row_0"), popup->rows()[0]);
    EXPECT_EQ(popup->getFocusButton("inbox_row_2"), popup->rows()[2]);
    EXPECT_EQ(popup->getFocusButton("inbox_row_3"), nullptr);
    EXPECT_EQ(popup->getFocusButton("ask_invite"), nullptr);
}

TEST_F(ViewInboxTest, HidingFreezesTheDisplayAndRemovalReleasesTheAtlas)
{
    open(threeAndAStranger());
    // Covered by another pop-up and uncovered again, the refreshed rows must show.
    popup->hide("HIDE");
    EXPECT_TRUE(popup->isFlattened());
    popup->show("BACK");
    EXPECT_FALSE(popup->isFlattened());

    popup->hide("CLOSE");
    EXPECT_TRUE(popup->isFlattened());
    popup->remove();
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("popupInbox"));
    // Cleared here because the pop-up is already removed, and TearDown removes whatever this
    // pointer still holds.
    popup.reset();
}

} // namespace
} // namespace widget_test
