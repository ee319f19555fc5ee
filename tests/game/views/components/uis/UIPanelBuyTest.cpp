/*
 * Checks the panel that sells a shop record, counts down its delivery and then offers to adopt,
 * equip or unequip it. update() picks a state from the record's flags and purchase date, and the
 * state decides which texts and buttons are shown. While a delivery runs, a one-second timer
 * refreshes the text and the price for finishing at once, and DELIVERY is raised with the record
 * when the time is up. Taps come out as CLICKED with a string naming the action. The tests advance
 * the runtime by hand, both for the timer and for the slide that brings the panel in.
 */
#include "views/components/uis/UIPanelBuy.hpp"

#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/uis/PanelFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIPanelBuy;
using State = UIPanelBuy::State;
using Names = std::vector<std::string>;

// Builds one panel per test and collects what its two events carry, apart from each other.
class UIPanelBuyTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        panel = std::make_unique<UIPanelBuy>(addSprite());
        // The handle is kept in a member so that TearDown can let go of the listener at a chosen
        // moment.
        clicks = panel->listen(UIPanelBuy::CLICKED, [this](platform::Event& event) {
            clicked.push_back(
                std::any_cast<std::string>(dynamic_cast<bramble::vantel::EventBasic&>(event).data()));
        });
        deliveries = panel->listen(UIPanelBuy::DELIVERY, [this](platform::Event& event) {
            delivered.push_back(std::any_cast<std::shared_ptr<bramble::VOShopRecord>>(
                dynamic_cast<bramble::vantel::EventBasic&>(event).data()));
        });
    }
    void TearDown() override
    {
        // The listeners write to members of this fixture, so they go first, then the panel, and
        // the base with its stage last.
        clicks.reset();
        deliveries.reset();
        panel->destroy();
        panel.reset();
        PanelFixture::TearDown();
    }

    // What the panel shows: "title", "countdown" and the shown buttons.
    Names shown() const
    {
        // Reads the flag of each part and not that of the panel, so a hidden panel still tells
        // what it would offer. The names come in a fixed order, which the expected lists have to
        // follow.
        Names names;
        if (panel->txtBuy()->visible())
            names.push_back("title");
        if (panel->txtDelivery()->visible())
            names.push_back("countdown");
        const std::pair<const char*, bramble::UIButton*> buttons[] = {{"soft", panel->btnBuySoft()},
                                                                      {"hard", panel->btnBuyHard()},
                                                                      {"adopt", panel->btnAdopt()},
                                                                      {"equip", panel->btnEquip()},
                                                                      {"unequip", panel->btnUnequip()}};
        for (const auto& [name, button] : buttons)
            if (button->visible())
                names.push_back(name);
        return names;
    }
    std::string countdown() const { return panel->txtDelivery()->text(); }

    // The stage point at the centre of the button.
    platform::display::Point centreOf(bramble::UIButton& button) const
    {
        // Measured in stage coordinates, so the result is right just for the moment of the call:
        // during the slide the button moves on.
        const auto bounds = button.content()->getBounds(stage.get());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    std::unique_ptr<UIPanelBuy> panel;
    platform::ListenerHandle clicks;
    platform::ListenerHandle deliveries;
    Names clicked;
    std::vector<std::shared_ptr<bramble::VOShopRecord>> delivered;
};

TEST_F(UIPanelBuyTest, TheRecordsStateChoosesWhatThePanelOffers)
{
    // Dates the record it is given and hands the same one back, so the test can later compare
    // pointers with the delivered record.
    const auto bought = [](std::shared_ptr<bramble::VOShopRecord> vo, double secondsAgo) {
        vo->setDateOfPurchase(now() - secondsAgo);
        return vo;
    };
    struct Case {
        const char* name;
        std::shared_ptr<bramble::VOShopRecord> record;
        State state;
        Names shown;
        bool visible;
        // How many DELIVERY events update() raises by itself, before time advances.
        std::size_t deliveries;
    };
    // The flags are looked at before the date. An item takes 600 seconds, so 100 seconds ago
    // leaves 500 and 601 is over; an animal takes 3600, so 3599 leaves one second and exactly 3600
    // counts as over. An adopted animal hides the panel, while an owned item keeps it shown.
    const std::vector<Case> cases = {
        {"animal never bought", animal(), State::Purchase, {"title", "soft", "hard"}, true, 0},
        {"animal bought, not adopted", animal(true), State::Adopt, {"adopt"}, true, 0},
        {"animal adopted and equipped", animal(true, true, true), State::Unequip, {"unequip"}, false, 0},
        {"animal adopted, not equipped", animal(true, true, false), State::Equip, {"equip"}, false, 0},
        {"item owned and worn", item(true, true), State::Unequip, {"unequip"}, true, 0},
        {"item owned, not worn", item(true, false), State::Equip, {"equip"}, true, 0},
        {"item on its way", bought(item(), 100), State::Countdown, {"countdown", "hard"}, true, 0},
        {"animal on its way", bought(animal(), 3599), State::Countdown, {"countdown", "hard"}, true, 0},
        {"delivery run out", bought(item(), 601), State::Nothing, {}, true, 1},
        {"delivery run out on the second", bought(animal(), 3600), State::Nothing, {}, true, 1},
        // The device clock was set back.
        {"bought in the future", bought(item(), -50), State::Nothing, {}, true, 0},
        {"no record", nullptr, State::Nothing, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        // From the opposite visibility, so that the case itself decides.
        if (c.visible)
            panel->hide();
        else
            panel->show();
        panel->update(c.record);
        EXPECT_EQ(panel->state(), c.state);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(panel->visible(), c.visible);
        // Stops the test here on a wrong count, so that delivered[0] is not read from an empty
        // list.
        ASSERT_EQ(delivered.size(), c.deliveries);
        if (c.deliveries) {
            EXPECT_EQ(delivered[0], c.record);
        }
    }
}

TEST_F(UIPanelBuyTest, ThePurchaseShowsTheDeliveryTimeAndWholePrices)
{
    struct Case {
        double deliveryTime;
        double priceSoft;
        double priceHard;
        const char* title;
        const char* soft;
        const char* hard;
    };
    // Hours do not wrap at a day: 172800 seconds read as 48:00:00, and 3725 as one hour, two
    // minutes and five seconds. Prices are cut to whole numbers, not rounded: 99.9 reads 99 and
    // 0.5 reads 0.
    const std::vector<Case> cases = {
        {172800, 1500, 12, "In 48:00:00", "1500", "12"},
        {3725, 99.9, 0.5, "In 01:02:05", "99", "0"},
        {59, 0, 250, "In 00:00:59", "0", "250"},
    };
    for (const Case& c : cases) {
        auto vo = animal();
        vo->setDeliveryTime(c.deliveryTime);
        vo->setPriceSoft(c.priceSoft);
        vo->setPriceHard(c.priceHard);
        panel->update(vo);
        EXPECT_EQ(panel->softTitle(), c.title);
        EXPECT_EQ(panel->softPrice(), c.soft);
        EXPECT_EQ(panel->hardPrice(), c.hard);
    }
}

// Ten seconds left of 100, 25 to finish at once: the text counts down to 0, holds it for one
// second, then the delivery is announced; the price falls in step, rounded up.
TEST_F(UIPanelBuyTest, TheCountdownReadsZeroForOneSecondBeforeTheDelivery)
{
    auto vo = item();
    vo->setDeliveryTime(100);
    vo->setDeliveryPrice(25);
    vo->setDateOfPurchase(now() - 90);
    panel->update(vo);
    // The first entry is read straight after update(), before a tick, so ten ticks give eleven
    // entries.
    Names texts{countdown()};
    Names prices{panel->hardPrice()};
    for (int second = 1; second <= 10; ++second) {
        runtime.advance(1);
        texts.push_back(countdown());
        prices.push_back(panel->hardPrice());
        EXPECT_TRUE(delivered.empty()) << second;
    }
    EXPECT_EQ(texts, (Names{"Wait 00:00:10", "Wait 00:00:09", "Wait 00:00:08", "Wait 00:00:07",
                            "Wait 00:00:06", "Wait 00:00:05", "Wait 00:00:04", "Wait 00:00:03",
                            "Wait 00:00:02", "Wait 00:00:01", "Wait 00:00:00"}));
    // The price is 25 times the seconds left over 100, rounded up: 10 seconds give 2.5 and so 3, 8
    // give exactly 2, 5 give 1.25 and so 2, 1 gives 0.25 and so 1. It reaches 0 just when the text
    // does.
    EXPECT_EQ(prices, (Names{"3", "3", "2", "2", "2", "2", "1", "1", "1", "1", "0"}));
    // The eleventh tick ends the second spent at zero and raises the event.
    runtime.advance(1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], vo);
    EXPECT_EQ(countdown(), "Wait 00:00:00");
    // The timer has stopped, so more time brings no second delivery.
    runtime.advance(5);
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(UIPanelBuyTest, ANewRecordStopsTheCountdown)
{
    auto vo = item();
    // 595 of the item's 600 seconds are gone, which leaves 5.
    vo->setDateOfPurchase(now() - 595);
    panel->update(vo);
    EXPECT_EQ(countdown(), "Wait 00:00:05");
    panel->update(item(true));
    // Longer than the 5 seconds that were left, so a countdown still running for the old record
    // would have announced it by now.
    runtime.advance(10);
    EXPECT_TRUE(delivered.empty());
    // Counting again from the start on the same timer.
    vo->setDateOfPurchase(now() - 598);
    panel->update(vo);
    EXPECT_EQ(countdown(), "Wait 00:00:02");
    // Two ticks bring the text from 2 to 0 and the third announces the delivery.
    runtime.advance(3);
    EXPECT_EQ(delivered.size(), 1u);
}

// A record without a delivery time would divide by zero: finishing costs nothing instead.
TEST_F(UIPanelBuyTest, ADeliveryWithoutADurationCostsNothingToFinish)
{
    auto vo = item();
    vo->setDeliveryTime(0);
    // One second after the purchase a delivery of no length is already over, so update() announces
    // it at once.
    vo->setDateOfPurchase(now() - 1);
    panel->update(vo);
    EXPECT_EQ(delivered.size(), 1u);
    // Now 4 of 5 seconds are left, and it is the price of 0 that makes finishing free.
    vo->setDeliveryTime(5);
    vo->setDeliveryPrice(0);
    delivered.clear();
    panel->update(vo);
    EXPECT_EQ(panel->hardPrice(), "0");
}

TEST_F(UIPanelBuyTest, EachShownButtonRaisesClickedWithItsData)
{
    struct Case {
        std::shared_ptr<bramble::VOShopRecord> record;
        // The pointers are taken once and used after several updates, which works because the
        // panel shows and hides the same buttons instead of building new ones.
        std::vector<bramble::UIButton*> buttons;
        Names data;
    };
    auto onItsWay = item();
    onItsWay->setDateOfPurchase(now() - 10);
    const std::vector<Case> cases = {
        {animal(), {panel->btnBuySoft(), panel->btnBuyHard()}, {UIPanelBuy::BUY_SOFT, UIPanelBuy::BUY_HARD}},
        {onItsWay, {panel->btnBuyHard()}, {UIPanelBuy::BUY_HARD}},
        {animal(true), {panel->btnAdopt()}, {UIPanelBuy::ADOPT}},
        {item(true, false), {panel->btnEquip()}, {UIPanelBuy::EQUIP}},
        {item(true, true), {panel->btnUnequip()}, {UIPanelBuy::UNEQUIP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.front());
        clicked.clear();
        panel->update(c.record);
        // Lets the slide end before a button is measured and tapped; the next check confirms that
        // the panel is at rest.
        runtime.advance(1);
        EXPECT_DOUBLE_EQ(panel->x(), panel->shownX());
        for (bramble::UIButton* button : c.buttons) {
            const auto at = centreOf(*button);
            tap(at.x, at.y);
        }
        // Compares the whole list, so a button that clicks twice or with another one's data fails
        // as well.
        EXPECT_EQ(clicked, c.data);
    }
    // The hidden soft button of the countdown takes no touch where it stood.
    panel->update(animal());
    runtime.advance(1);
    // The point has to be taken while the soft button is shown and at rest, before the countdown
    // hides it.
    const auto soft = centreOf(*panel->btnBuySoft());
    panel->update(onItsWay);
    clicked.clear();
    tap(soft.x, soft.y);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UIPanelBuyTest, ItSlidesInFromTheRightAndHidesOffTheEdge)
{
    const double width = panel->panelWidth();
    EXPECT_DOUBLE_EQ(width, 440);
    EXPECT_DOUBLE_EQ(panel->panelHeight(), 560);
    // x is that of the panel's middle: at 1920 + 220 = 2140 its left edge just touches the right
    // side of the stage.
    EXPECT_DOUBLE_EQ(panel->x(), 1920 + width / 2);
    EXPECT_FALSE(panel->visible());
    panel->show();
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->touchable());
    runtime.advance(0.25);
    EXPECT_LT(panel->x(), 1920 + width / 2);
    runtime.advance(0.3);
    // At rest the middle is at 1920 - 220 - 40 = 1660, which leaves a gap of 40 to the right edge.
    // The slide is over after 0.55 seconds in all.
    EXPECT_DOUBLE_EQ(panel->x(), 1920 - width / 2 - 40);
    panel->hide();
    EXPECT_FALSE(panel->visible());
    // Hiding does not slide: the panel is back at its starting place at once, ready for the next
    // show.
    EXPECT_DOUBLE_EQ(panel->x(), 1920 + width / 2);
}

TEST_F(UIPanelBuyTest, AHideCancelsTheDelayedShow)
{
    panel->showWithDelay(0.5);
    runtime.advance(0.4);
    EXPECT_FALSE(panel->visible());
    // 0.6 seconds in all, past the delay of 0.5.
    runtime.advance(0.2);
    EXPECT_TRUE(panel->visible());

    // Shown already: the delayed show is pending when the hide comes.
    panel->showWithDelay();
    // Has to drop the pending show too, or the panel would come back during the second that
    // follows.
    panel->hide();
    runtime.advance(1);
    EXPECT_FALSE(panel->visible());
    // A later show replaces the pending one.
    panel->showWithDelay(0.5);
    panel->show();
    panel->hide();
    runtime.advance(1);
    EXPECT_FALSE(panel->visible());
}

TEST_F(UIPanelBuyTest, TheTutorialGetsItsButtonsByFocusId)
{
    const std::vector<std::pair<const char*, bramble::UIButton*>> cases = {
        {"adopt", panel->btnAdopt()},
        {"buySoft", panel->btnBuySoft()},
        {"buyHard", panel->btnBuyHard()},
        {"equip", panel->btnEquip()},
        {"unequip", panel->btnUnequip()},
        {"garage", nullptr},
        {"", nullptr},
    };
    // Unknown ids give a null pointer, and the cast of null is null again, so found and unknown
    // ids share one comparison.
    for (const auto& [id, button] : cases)
        EXPECT_EQ(dynamic_cast<bramble::UIButton*>(panel->getFocusButton(id).get()), button) << id;
}

} // namespace
} // namespace widget_test

namespace widget_test {
namespace {

// A layouts file without the panels (a stale or damaged copy in the storage folder): the panels
// warn and stay empty, and the screens that hold them go on.
class PanelsWithoutLayouts : public PanelFixture {};

// Takes both panels through their whole life without a layout, so each call has to cope with the
// texts and buttons it does not find.
TEST_F(PanelsWithoutLayouts, WarnAndStayEmptyInsteadOfFailing)
{
    // Done after SetUp and before the panels are built, since they look for their layout when
    // constructed.
    bramble::XMLManager::CONFIGS.erase("ui");
    // Purchased and adopted, so the buy panel goes on to its equip branch instead of stopping at
    // the purchase.
    auto vo = animal(true, true);
    EXPECT_NO_THROW({
        bramble::UIPanelBuy buy(addSprite());
        bramble::UIPanelInfos infos(addSprite());
        buy.update(vo);
        infos.updateAnimal(vo);
        buy.show();
        infos.show();
        buy.destroy();
        infos.destroy();
    });
}

} // namespace
} // namespace widget_test
