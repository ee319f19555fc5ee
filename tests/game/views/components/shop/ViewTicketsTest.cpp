/*
 * Checks the ticket pop-up: the price and wording of a refill, the countdown to the next ticket
 * and the switch to the full presentation. The fixture's user() makes a player whose ticket period
 * began some seconds ago; open() hands it over in a record, notice() in a later update event.
 * Results are read from the text fields by name and from the recorded signals. Price and period
 * are static settings in ConfigApplication, which tests set before opening and the fixture resets
 * before and after each test.
 */
#include "views/components/ViewTickets.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/FocusButtonList.hpp"
#include "controllers/commands/build/datas/DataBuilderTickets.hpp"
#include "controllers/events/EventUser.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::ConfigApplication;
using bramble::ViewTickets;
using bramble::VOUser;
using Names = std::vector<std::string>;

class ViewTicketsTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        std::vector<Picture> pictures = widgetPictures();
        pictures.push_back({"ticketsStack", 300, 220});
        pictures.push_back({"buttonBuyHard", 380, 150});
        registerAtlas(pictures);
        // %tickets stands twice in the refill text, so replacing just the first would leave one to
        // be seen.
        platform::text::Translations::install(platform::text::MoCatalogue::parse(testing_support::moFile({
                                                  {"TICKETS_POPUP_COUNT", "%h:%m:%s"},
                                                  {"TICKETS_POPUP_NEXTTICKET", "Next ticket in:"},
                                                  {"TICKETS_POPUP_BUYTICKETS_DESCRIPTION", "Refill %tickets (+%tickets)"},
                                                  {"TICKETS_POPUP_BUYTICKETS_DESCRIPTION_FULL", "Full!"},
                                              }))
                                                  .value());
        ConfigApplication::reset();
    }
    void TearDown() override
    {
        if (popup)
            popup->remove();
        popup.reset();
        ConfigApplication::reset();
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    static double now() { return static_cast<double>(bramble::getTimeStamp()); }

    // The period of the current ticket started `ago` seconds back.
    static std::shared_ptr<VOUser> user(int tickets, int max, double ago = 0, int hard = 100)
    {
        auto vo = std::make_shared<VOUser>();
        vo->setMaxTickets(max);
        vo->setTicketsCount(tickets);
        vo->setHardMoney(hard);
        // The player holds the start of the period, not the time left. With 600 s per ticket, a
        // start 100 s back leaves 500 s, "00:08:20".
        vo->setTsTicket(now() - ago);
        return vo;
    }

    void open(std::shared_ptr<VOUser> vo)
    {
        popup = std::make_shared<ViewTickets>();
        stage->addChild(popup);
        popup->registerView();
        auto record = std::make_shared<bramble::DataBuilderTickets>();
        record->user = std::move(vo);
        popup->update(record);
        popup->show();
        popup->addSignal([this](const std::string& type, const std::any&) { signals.push_back(type); });
        runtime.advance(0.35);
    }

    // Calls the handler directly with an update event, so no dispatcher takes part.
    void notice(std::shared_ptr<VOUser> vo)
    {
        bramble::EventUser updated(bramble::EventUser::UPDATED, nullptr, std::move(vo));
        popup->updateUser(updated);
    }

    // Gives the text even when the field is hidden; the full presentation is checked that way.
    std::string count() const { return popup->fieldText("txtCount"); }
    std::string price() const { return popup->fieldText("sBtnBuy.txtPrice"); }

    void tapOn(const bramble::UIButton& button)
    {
        const auto bounds = button.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    std::shared_ptr<ViewTickets> popup;
    Names signals;
};

TEST_F(ViewTicketsTest, NoTicketOfEightAtTenCostsEightyAndNamesEightTickets)
{
    // The price covers each missing ticket: (8 - 0) x 10 = 80.
    ConfigApplication::setTICKET_PRICE(10);
    open(user(0, 8));
    EXPECT_EQ(price(), "80");
    EXPECT_EQ(popup->fieldText("txtBuy"), "Refill 8 (+8)") << "every placeholder filled";
    EXPECT_EQ(popup->fieldText("txtNextTicket"), "Next ticket in:");
    EXPECT_TRUE(popup->fieldVisible("sBtnBuy"));
    EXPECT_TRUE(popup->fieldVisible("txtBuy"));
    EXPECT_TRUE(popup->fieldVisible("txtCount"));
    EXPECT_EQ(popup->getFocusButton(bramble::FocusButtonList::TICKETS_BUY), popup->buyButton());
    EXPECT_EQ(popup->getFocusButton(bramble::FocusButtonList::TICKETS_ASK), popup->askButton());
    EXPECT_EQ(popup->getFocusButton(bramble::FocusButtonList::CREDITS), nullptr);
}

// With 600 s per ticket the hours stay "00"; longer periods read "01" and up; a period already
// over shows noughts until the record changes, and no tick runs.
TEST_F(ViewTicketsTest, TheCountdownReadsTheTimeLeftInTwoDigitPartsAndNeverGoesBelowNought)
{
    struct Case {
        int ticketTime;
        double ago;
        const char* first;
        const char* afterASecond;
        bool ticking;
    };
    // 40000 s is 11 x 3600 + 6 x 60 + 40, so "11:06:40". The row with 599 s gone has one second
    // left and reaches nought by a tick; with 600 s gone the period is over at opening and no tick
    // starts.
    const std::vector<Case> cases{
        {600, 0, "00:10:00", "00:09:59", true},
        {600, 599, "00:00:01", "00:00:00", true},
        {600, 600, "00:00:00", "00:00:00", false},
        {600, 5000, "00:00:00", "00:00:00", false},
        {3600, 0, "01:00:00", "00:59:59", true},
        {40000, 0, "11:06:40", "11:06:39", true},
        {0, 0, "00:10:00", "00:09:59", true},   // stored 0 behaves as 600
        {-50, 0, "00:10:00", "00:09:59", true}, // and so does a negative time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticketTime) + " s, " + std::to_string(c.ago) + " s ago");
        ConfigApplication::setTICKET_TIME(c.ticketTime);
        open(user(3, 8, c.ago));
        EXPECT_EQ(count(), c.first);
        EXPECT_EQ(popup->ticking(), c.ticking);
        runtime.advance(1);
        EXPECT_EQ(count(), c.afterASecond);
        runtime.advance(3);
        if (!c.ticking) {
            EXPECT_EQ(count(), "00:00:00");
        }
        // Each round opens a pop-up of its own, so this one has to leave the stage before the
        // member is overwritten.
        popup->remove();
        popup.reset();
    }
}

// A stored 0 or -3 gives way to 10, so two missing tickets cost (8 - 6) x 10 = 20. A positive
// price is used as stored: 2 x 7 = 14.
TEST_F(ViewTicketsTest, ATicketPriceOfNoughtOrLessCostsTenATicket)
{
    for (int stored : {0, -3}) {
        ConfigApplication::setTICKET_PRICE(stored);
        open(user(6, 8));
        EXPECT_EQ(price(), "20");
        popup->remove();
        popup.reset();
    }
    ConfigApplication::setTICKET_PRICE(7);
    open(user(6, 8));
    EXPECT_EQ(price(), "14");
}

// A refill seen through the player notice switches the open pop-up to the full presentation,
// and a credited ticket later restarts the countdown for the next one.
TEST_F(ViewTicketsTest, APlayerUpdateSwitchesBetweenTheFullAndTheCountingPresentations)
{
    open(user(2, 8, 100));
    EXPECT_EQ(count(), "00:08:20");
    ASSERT_TRUE(popup->ticking());

    // Eight of eight: no ticket is missing, so the price falls to 0, and the hidden buy button is
    // no longer offered for focus.
    notice(user(8, 8, 0, 20));
    EXPECT_FALSE(popup->ticking());
    EXPECT_FALSE(popup->fieldVisible("sBtnBuy"));
    EXPECT_FALSE(popup->fieldVisible("txtBuy"));
    EXPECT_FALSE(popup->fieldVisible("txtCount"));
    EXPECT_EQ(count(), "00:00:00");
    EXPECT_EQ(popup->fieldText("txtNextTicket"), "Full!");
    EXPECT_EQ(price(), "0");
    EXPECT_EQ(popup->getFocusButton(bramble::FocusButtonList::TICKETS_BUY), nullptr) << "hidden";
    runtime.advance(5);
    EXPECT_EQ(count(), "00:00:00") << "no tick runs while full";

    // One ticket is missing and the period is 30 s old: 600 - 30 = 570 s reads "00:09:30", and the
    // price is 1 x 10.
    notice(user(7, 8, 30));
    EXPECT_TRUE(popup->ticking());
    EXPECT_TRUE(popup->fieldVisible("sBtnBuy"));
    EXPECT_EQ(count(), "00:09:30");
    EXPECT_EQ(popup->fieldText("txtNextTicket"), "Next ticket in:");
    EXPECT_EQ(price(), "10");
    // 1.5 s holds one whole tick. Had the countdown from the opening survived beside the new one,
    // two ticks would have run and the text would be a second lower.
    runtime.advance(1.5);
    EXPECT_EQ(count(), "00:09:29") << "one countdown, not two";
    EXPECT_TRUE(signals.empty()) << "the pop-up stays open";
}

TEST_F(ViewTicketsTest, ButtonsSignalAndTheCloseButtonSignalsBeforeTheSlide)
{
    open(user(0, 8));
    ASSERT_NE(popup->buyButton(), nullptr);
    ASSERT_NE(popup->askButton(), nullptr);
    tapOn(*popup->buyButton());
    tapOn(*popup->askButton());
    EXPECT_EQ(signals, (Names{ViewTickets::BUY_TICKETS, ViewTickets::ASK_TICKETS}));
    signals.clear();
    ASSERT_NE(popup->btnClose(), nullptr);
    // The pop-up's own signal comes with the tap itself; the second one, from the base pop-up,
    // follows once the slide has had its 0.35 s.
    tapOn(*popup->btnClose());
    EXPECT_EQ(signals, Names{ViewTickets::CLICK_CLOSE});
    runtime.advance(0.35);
    EXPECT_EQ(signals, (Names{ViewTickets::CLICK_CLOSE, "PopupView.CLICK_CLOSE"}));
}

TEST_F(ViewTicketsTest, RemovalStopsTheCountdown)
{
    open(user(0, 8));
    ASSERT_TRUE(popup->ticking());
    popup->remove();
    EXPECT_FALSE(popup->ticking());
    EXPECT_EQ(popup->user(), nullptr);
    // Gives a tick left behind the time to run against a pop-up that has lost its user. TearDown
    // then calls remove() a second time, so it has to bear being repeated.
    runtime.advance(3);
}

} // namespace
} // namespace widget_test
