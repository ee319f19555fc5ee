/*
 * Drives the garage screen on a simulated stage: touches go in through the strip of boxes and the
 * panel buttons, model changes through the screen's event handlers, and signals come out as lines
 * of text. open() builds the screen, hands it a level and an animal and waits for it to appear;
 * raise() then brings up the strip for one group, which the tests do before tapping a box. A tap
 * sets the current item, the buy panel shows that same item, and the panel's presses leave as
 * signals. Waits between the steps let the movements finish.
 */
#include "views/components/ViewGarage.hpp"

#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUser.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/uis/PanelFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::ViewGarage;
using Names = std::vector<std::string>;
using ItemPtr = std::shared_ptr<bramble::VOAnimalItem>;

// The garage on the 1920 x 1280 stage with boxes of 260 x 220 and a 40 gap: the row of five is
// 1460 wide, so the strip stands at x 190 and box k spans x 230 + 300k to 490 + 300k. Raised,
// the strip's top is at y 970 (a 300 high frame) and the row's middle at y 1120.
class ViewGarageTest : public PanelFixture {
protected:
    // The raised strip's top at 970 plus half of the 300 high frame.
    static constexpr double ROW_MIDDLE = 1120;
    // The middle of box k in stage units: box 0 runs from 230 to 490, so its middle is 360, and
    // each further box is 260 + 40 = 300 to the right.
    static double boxX(int k) { return 360 + 300.0 * k; }

    void SetUp() override
    {
        PanelFixture::SetUp();
        // One test atlas: the panels' pictures and the garage's.
        std::vector<Picture> pictures = panelPictures();
        for (const Picture& picture : std::vector<Picture>{{"boxItem", 130, 220}, {"boxItemClose", 130, 220},
                                                           {"boxSelect", 150, 300}})
            pictures.push_back(picture);
        // Registering an atlas again replaces the one before it, as the last test relies on, so
        // the two lists are joined and registered in one call.
        registerAtlas(pictures);
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({
                                                   {"BUY_PANEL_DELIVERY", "In %h:%m:%s"},
                                                   {"GARAGE_AVAILABLE_AT_LEVEL", "Level %level%"},
                                               }))
                .value());
    }
    void TearDown() override
    {
        // The listener writes into this fixture, so it is dropped before the screen is removed and
        // can signal nothing more into it.
        signals.reset();
        // Null when a test never opened the screen or has already released it.
        if (screen) {
            screen->remove();
            screen->removeFromParent();
            screen.reset();
        }
        PanelFixture::TearDown();
    }

    static ItemPtr gear(int id, const std::string& group, int levelMin = 0, bool purchased = false,
                        bool equipped = false)
    {
        // The level and the two flags decide what a box does: a levelMin above the player's level
        // locks it, while purchased and equipped choose the buy panel's state.
        auto vo = item(purchased, equipped);
        vo->setId(id);
        vo->setGroupItem(group);
        vo->setSkinId(id);
        vo->setLevelMin(levelMin);
        // The same id as the animal that wears it, which the notices test reads as 3.
        vo->setAnimalId(3);
        return vo;
    }

    // Heads 10 (owned), 11 and 12 (level 5); one back item 20.
    static std::shared_ptr<bramble::VOAnimal> dressed()
    {
        auto vo = animal(true, true, true);
        // The order within a group gives the box: heads 10, 11 and 12 fill boxes 0, 1 and 2
        // although the back item stands between them, and boxes 3 and 4 stay empty.
        vo->setAnimalsItems({gear(10, "head", 0, true), gear(20, "back"), gear(11, "head"), gear(12, "head", 5)});
        return vo;
    }

    // The screen as the stack makes it, its signals noted as "type:item id[:currency]".
    void open(int level = 3, std::shared_ptr<bramble::VOAnimal> vo = dressed())
    {
        screen = std::make_shared<ViewGarage>();
        stage->addChild(screen);
        // Listening starts before the screen is registered, so signals sent while it opens would
        // be noted too.
        signals = screen->listenSignal([this](const std::string& type, const std::any& data) {
            std::string line = type;
            // The payload is either an item or a purchase event; any_cast on a pointer gives null
            // for the type that does not match, and a signal without either is noted by its type
            // alone.
            if (const auto* one = std::any_cast<ItemPtr>(&data); one && *one)
                line += ":" + std::to_string((*one)->id());
            // A purchase carries an event, so its line also holds the event's type:
            // "ViewGarage.BUY_ITEM:EventAnimalItem.CMD_BUY:11:hard".
            if (const auto* buy = std::any_cast<std::shared_ptr<bramble::EventAnimalItem>>(&data); buy && *buy)
                line += ":" + (*buy)->type() + ":" + std::to_string((*buy)->animalItem()->id()) + ":" +
                        (*buy)->moneyType();
            heard.push_back(line);
        });
        // The screen is registered, then given its record, then shown, so the level and the animal
        // are in place before it appears.
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderGarage>();
        record->level.set(level);
        record->animal = std::move(vo);
        screen->update(record);
        screen->show();
        // Waits for the opening to end; the tests measure and tap right after this.
        runtime.advance(1.2);
    }
    void raise(const std::string& group = "head")
    {
        screen->showGroupItem(group);
        // Covers the strip's rise, after which its top is at 970 and ROW_MIDDLE hits the boxes.
        runtime.advance(0.6);
    }
    std::pair<double, double> centre(bramble::BasicUI& widget) const
    {
        // Bounds are taken in stage coordinates, so the result can be passed straight to tap()
        // wherever the widget is nested.
        const auto bounds = widget.content()->getBounds(stage.get());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    int current() const { return screen->currentItem() ? screen->currentItem()->id() : -1; }
    // Calls the handler that matches the type directly, without a dispatcher. A type other than
    // the first three ends in the unequipped handler.
    static void notify(ViewGarage& view, const char* type, ItemPtr vo)
    {
        bramble::EventAnimalItem event(type, nullptr, std::move(vo));
        if (std::string(type) == bramble::EventAnimalItem::UPDATED)
            view.onAnimalItemUpdated(event);
        else if (std::string(type) == bramble::EventAnimalItem::DELIVERED)
            view.onAnimalItemDelivered(event);
        else if (std::string(type) == bramble::EventAnimalItem::EQUIPPED)
            view.onAnimalItemEquipped(event);
        else
            view.onAnimalItemUnequipped(event);
    }
    // Counts only the quads of batches that are direct children. A null layer also gives 0, so an
    // expected 0 does not show that the layer exists.
    static int batchQuads(const platform::display::Sprite* layer)
    {
        int quads = 0;
        for (int i = 0; layer && i < layer->numChildren(); ++i)
            if (auto batch = std::dynamic_pointer_cast<platform::display::QuadBatch>(layer->getChildAt(i)))
                quads += batch->numQuads();
        return quads;
    }

    std::shared_ptr<ViewGarage> screen;
    platform::ListenerHandle signals;
    Names heard;
};

TEST_F(ViewGarageTest, TheStripCentresFiveBoxesAndMovesBetweenItsThreePlaces)
{
    open();
    // Two for each of the five boxes: the 130 wide picture is half a box and is drawn again
    // mirrored.
    EXPECT_EQ(screen->boxRow()->numQuads(), 10);
    EXPECT_DOUBLE_EQ(screen->strip()->x(), 190);
    EXPECT_FALSE(screen->strip()->visible());
    EXPECT_EQ(screen->stripState(), ViewGarage::Strip::Hidden);
    // While hidden the strip waits at 1055, the stage's height less a box and 5 units.
    EXPECT_DOUBLE_EQ(screen->strip()->y(), 1280 - 220 - 5);
    const auto row = screen->boxRow()->getBounds(stage.get());
    // The mirrored left halves stand one unit in.
    EXPECT_DOUBLE_EQ(row.x, 231);
    // The row's right edge: 230 plus its width of 1460.
    EXPECT_DOUBLE_EQ(row.x + row.width, 1690);
    EXPECT_FALSE(screen->panelBuy()->visible());
    EXPECT_TRUE(screen->panelInfos()->visible());

    raise();
    EXPECT_TRUE(screen->strip()->visible());
    EXPECT_DOUBLE_EQ(screen->strip()->y(), 970);
    EXPECT_FALSE(screen->selector()->visible());
    EXPECT_TRUE(screen->pictures("head")->visible());
    EXPECT_FALSE(screen->pictures("back")->visible());
    EXPECT_FALSE(screen->locks("back")->visible());

    screen->hideBoxes();
    runtime.advance(0.4);
    EXPECT_EQ(screen->stripState(), ViewGarage::Strip::Lowered);
    // Lowered leaves the strip 10 units above the stage's bottom edge, and the group stays
    // remembered, unlike a strip that was never raised.
    EXPECT_DOUBLE_EQ(screen->strip()->y(), 1270);
    EXPECT_EQ(screen->currentGroup(), "head");
}

TEST_F(ViewGarageTest, ATouchOnTheRowSelectsTheBoxFromTheGapBeforeItToItsRightEdge)
{
    struct Case {
        double x;
        int selected;  // -1: nothing selected
        double frameX; // strip coordinates
    };
    // The frame stands on the box's middle in strip coordinates: 360 - 190 = 170 for box 0 and 660
    // - 190 = 470 for box 1. A touch at 510 is 280 into the row, past box 0's 260 and before box
    // 1's 300, and so counts for box 1. At 200 and 1700 the touch misses the row, which runs from
    // 230 to 1690.
    const std::vector<Case> cases = {
        {boxX(0), 10, 170},
        {235, 10, 170},
        {489, 10, 170},
        // The gap before box 1 answers for box 1.
        {510, 11, 470},
        // Box 2 holds the locked item, box 3 none, box 4 none.
        {boxX(2), -1, 0},
        {boxX(3), -1, 0},
        {boxX(4), -1, 0},
        // Off the row on either side.
        {200, -1, 0},
        {1700, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        open();
        raise();
        // Sounds pile up over the cases, so each one compares the growth: one press sound for a
        // selection, none for a refused touch.
        const auto before = played().size();
        tap(c.x, ROW_MIDDLE);
        EXPECT_EQ(current(), c.selected);
        EXPECT_EQ(screen->selector()->visible(), c.selected >= 0);
        EXPECT_EQ(played().size() - before, c.selected >= 0 ? 1u : 0u);
        if (c.selected >= 0) {
            EXPECT_DOUBLE_EQ(screen->selector()->x(), c.frameX);
            EXPECT_EQ(played().back(), "sndPress");
            // The same object, not an equal one: the panel shows whatever the screen holds as
            // current.
            EXPECT_EQ(screen->panelBuy()->record(), screen->currentItem());
        } else {
            EXPECT_FALSE(screen->panelBuy()->visible());
        }
        // Each case gets a new screen, so a selection from one cannot pass for the result of the
        // next.
        signals.reset();
        screen->remove();
        screen->removeFromParent();
        screen.reset();
    }
}

TEST_F(ViewGarageTest, ALockedItemShowsItsLevelAndOpensWhenThePlayerReachesIt)
{
    open(3);
    raise();
    // One closed box, again made of two halves: of the three heads only item 12 asks for more than
    // level 3.
    EXPECT_EQ(batchQuads(screen->locks("head")), 2);
    ASSERT_EQ(screen->lockTexts("head")->numChildren(), 1);
    auto text = std::dynamic_pointer_cast<platform::display::TextField>(screen->lockTexts("head")->getChildAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Level 5");
    EXPECT_NEAR(text->rotation(), -10 * std::numbers::pi / 180, 1e-9);
    // The middle of box 2 in strip coordinates: 960 - 190.
    EXPECT_DOUBLE_EQ(text->x(), 770);
    EXPECT_EQ(batchQuads(screen->locks("back")), 0);

    tap(boxX(0), ROW_MIDDLE);
    ASSERT_EQ(current(), 10);
    // A touch on a locked box is ignored and does not clear the earlier selection.
    tap(boxX(2), ROW_MIDDLE);
    EXPECT_EQ(current(), 10);

    // The same level again changes nothing; level 5 rebuilds without the lock and raises again.
    auto user = std::make_shared<bramble::VOUser>();
    bramble::VOLevel level;
    level.setId(3);
    user->setLevel(level);
    bramble::EventUser same(bramble::EventUser::UPDATED, nullptr, user);
    screen->onUserUpdated(same);
    // The frame still being visible shows that the strip was not rebuilt.
    EXPECT_TRUE(screen->selector()->visible());
    // Reaching the level is enough: item 12 asks for 5 and opens at exactly 5.
    level.setId(5);
    user->setLevel(level);
    bramble::EventUser up(bramble::EventUser::UPDATED, nullptr, user);
    screen->onUserUpdated(up);
    EXPECT_EQ(screen->level(), 5);
    EXPECT_EQ(batchQuads(screen->locks("head")), 0);
    EXPECT_EQ(screen->lockTexts("head")->numChildren(), 0);
    // The rebuild takes the frame away but keeps item 10 as the current one, so the two are not
    // tied together.
    EXPECT_FALSE(screen->selector()->visible());
    EXPECT_EQ(current(), 10);
    // The strip rises again after the rebuild, so the next tap has to wait for it.
    runtime.advance(0.6);
    tap(boxX(2), ROW_MIDDLE);
    EXPECT_EQ(current(), 12);
}

TEST_F(ViewGarageTest, TheBuyPanelsPressesBecomeTheItemSignals)
{
    open();
    raise();
    tap(boxX(1), ROW_MIDDLE);
    // The panel needs time to come in before its buttons can be measured and tapped.
    runtime.advance(1);
    // Item 11 is not owned, so the panel offers it for both currencies; item 10 below is owned but
    // not worn, so it offers to equip it.
    ASSERT_EQ(screen->panelBuy()->state(), bramble::UIPanelBuy::State::Purchase);
    auto [hx, hy] = centre(*screen->panelBuy()->btnBuyHard());
    auto [sx, sy] = centre(*screen->panelBuy()->btnBuySoft());
    tap(hx, hy);
    tap(sx, sy);
    EXPECT_EQ(heard, (Names{"ViewGarage.BUY_ITEM:EventAnimalItem.CMD_BUY:11:hard",
                            "ViewGarage.BUY_ITEM:EventAnimalItem.CMD_BUY:11:soft"}));

    heard.clear();
    tap(boxX(0), ROW_MIDDLE);
    runtime.advance(1);
    ASSERT_EQ(screen->panelBuy()->state(), bramble::UIPanelBuy::State::Equip);
    auto [ex, ey] = centre(*screen->panelBuy()->btnEquip());
    tap(ex, ey);
    EXPECT_EQ(heard, Names{"ViewGarage.EQUIP_ITEM:10"});

    heard.clear();
    // The press only sends a signal. The panel turns to Unequip when a notice brings the item back
    // as equipped, which the test plays here.
    notify(*screen, bramble::EventAnimalItem::EQUIPPED, gear(10, "head", 0, true, true));
    runtime.advance(1);
    ASSERT_EQ(screen->panelBuy()->state(), bramble::UIPanelBuy::State::Unequip);
    auto [ux, uy] = centre(*screen->panelBuy()->btnUnequip());
    tap(ux, uy);
    EXPECT_EQ(heard, Names{"ViewGarage.UNEQUIP_ITEM:10"});
    // The panel's button ids are passed on to the panel, so both calls give the same button.
    for (const char* id : {"buySoft", "buyHard", "equip", "unequip"})
        EXPECT_EQ(screen->getFocusButton(id), screen->panelBuy()->getFocusButton(id)) << id;
    // Box ids run from garage_item_0 to garage_item_4; a number beyond that, a missing number or
    // an id of another screen gives null.
    for (const char* id : {"adopt", "garage", "garage_head", "garage_item_5", "garage_item_", "garage_item_12"})
        EXPECT_EQ(screen->getFocusButton(id), nullptr) << id;
}

TEST_F(ViewGarageTest, ADeliveryRunOutAsksForTheItem)
{
    open();
    raise();
    tap(boxX(1), ROW_MIDDLE);
    // A new object with the id of the current item: the notice is matched by id and its delivery
    // data reaches the panel.
    auto bought = gear(11, "head");
    bought->setDeliveryTime(2);
    bought->setDateOfPurchase(now());
    notify(*screen, bramble::EventAnimalItem::UPDATED, bought);
    EXPECT_EQ(screen->panelBuy()->state(), bramble::UIPanelBuy::State::Countdown);
    EXPECT_TRUE(heard.empty());
    // Longer than the delivery time of 2, and the exact comparison also shows that the request is
    // sent once and not again on later ticks.
    runtime.advance(3.1);
    EXPECT_EQ(heard, Names{"ViewGarage.DELIVERY_ITEM:11"});
}

TEST_F(ViewGarageTest, ItemNoticesFollowOnlyTheCurrentItemAndAnimalNoticesOnlyTheAnimal)
{
    open();
    // No current item: the first notice makes its item current, a copy of it.
    auto first = gear(20, "back");
    notify(*screen, bramble::EventAnimalItem::DELIVERED, first);
    EXPECT_EQ(current(), 20);
    // A copy, so later changes to the notice's object do not reach the screen's item.
    EXPECT_NE(screen->currentItem(), first);
    EXPECT_EQ(screen->panelBuy()->record(), screen->currentItem());
    // Another item while one is current: ignored.
    notify(*screen, bramble::EventAnimalItem::UNEQUIPPED, gear(11, "head"));
    EXPECT_EQ(current(), 20);

    auto other = animal();
    // The screen's animal has id 3, so a notice for 4 must leave it alone.
    other->setId(4);
    bramble::EventAnimal foreign(bramble::EventAnimal::UPDATED, nullptr, other);
    screen->onAnimalUpdated(foreign);
    EXPECT_EQ(screen->animal()->id(), 3);
    auto same = dressed();
    same->setAnimalsItems({gear(13, "head")});
    bramble::EventAnimal mine(bramble::EventAnimal::UPDATED, nullptr, same);
    screen->onAnimalUpdated(mine);
    // Here the screen takes over the notice's own object, unlike the item above, and sorts the
    // boxes anew from its list: one head and no back item.
    EXPECT_EQ(screen->animal(), same);
    ASSERT_EQ(screen->items("head").size(), 1u);
    EXPECT_TRUE(screen->items("back").empty());
}

TEST_F(ViewGarageTest, ClosingTheStripDropsThePreviewAndReopeningScrollsBack)
{
    open();
    raise();
    tap(boxX(1), ROW_MIDDLE);
    runtime.advance(1);
    ASSERT_TRUE(screen->panelBuy()->visible());
    // Lowering the strip also gives up the item being previewed: the buy panel leaves and the
    // information panel returns.
    screen->hideBoxes();
    runtime.advance(1);
    EXPECT_EQ(current(), -1);
    EXPECT_FALSE(screen->panelBuy()->visible());
    EXPECT_TRUE(screen->panelInfos()->visible());
    raise("head");
    EXPECT_DOUBLE_EQ(screen->strip()->y(), 970);
    EXPECT_DOUBLE_EQ(screen->strip()->x(), 190);
    // The selection was dropped on closing, so the frame must not return with the strip.
    EXPECT_FALSE(screen->selector()->visible());
    tap(boxX(0), ROW_MIDDLE);
    EXPECT_EQ(current(), 10);
}

TEST_F(ViewGarageTest, TheTutorialsBoxButtonSelectsWithoutTheFrame)
{
    open();
    raise();
    auto button = screen->getFocusButton("garage_item_1");
    ASSERT_TRUE(button);
    // Asked again for its box, the same button (the tutorial may hold it); another box replaces it.
    EXPECT_EQ(screen->getFocusButton("garage_item_1"), button);
    button = screen->getFocusButton("garage_item_0");
    ASSERT_TRUE(button);
    EXPECT_EQ(screen->getFocusButton("garage_item_0"), button);
    auto* ui = dynamic_cast<bramble::UIButton*>(button.get());
    ASSERT_NE(ui, nullptr);
    // The button has to lie exactly over its box for the tutorial to point at it, here at (360,
    // 1120).
    auto [x, y] = centre(*ui);
    EXPECT_DOUBLE_EQ(x, boxX(0));
    EXPECT_DOUBLE_EQ(y, ROW_MIDDLE);
    tap(x, y);
    EXPECT_EQ(current(), 10);
    // The missing frame tells the two paths apart: a touch that reached the row would have shown
    // it, so the button took this one.
    EXPECT_FALSE(screen->selector()->visible());
    EXPECT_EQ(played().back(), "sndPress");
}

TEST_F(ViewGarageTest, LeavingHidesBothPanelsAtOnceAndSignalsHiddenLater)
{
    open();
    raise();
    tap(boxX(1), ROW_MIDDLE);
    runtime.advance(1);
    ASSERT_TRUE(screen->panelBuy()->visible());
    // Leaves only what the hide itself sends to be compared.
    heard.clear();
    screen->hide();
    // Checked with no time passed: the panels do not wait for the screen's own exit.
    EXPECT_FALSE(screen->panelBuy()->visible());
    EXPECT_FALSE(screen->panelInfos()->visible());
    // Nothing may be heard after 1.0 s and the signal must be there by 1.1 s, so the two waits
    // bracket the moment.
    runtime.advance(1.0);
    EXPECT_TRUE(heard.empty());
    runtime.advance(0.1);
    EXPECT_EQ(heard, Names{"BasicView.HIDDEN"});
}

TEST_F(ViewGarageTest, MissingPicturesLeaveEmptyBoxesAndTheScreenWorks)
{
    // The test atlas has no item packs: every item picture is missing, the screen still works.
    open();
    raise();
    // A missing picture draws nothing but the box keeps its item, so the tap below still selects
    // it.
    EXPECT_EQ(batchQuads(screen->pictures("head")), 0);
    tap(boxX(0), ROW_MIDDLE);
    EXPECT_EQ(current(), 10);
    // The first screen has to be gone before the atlas changes, so that the second one is built
    // with nothing but the panels' pictures.
    signals.reset();
    screen->remove();
    screen->removeFromParent();
    screen.reset();

    // Without the garage's atlas: no boxes, locks or frame, and the screen still opens and closes.
    registerAtlas(panelPictures());
    open();
    raise();
    EXPECT_EQ(screen->boxRow()->numQuads(), 0);
    EXPECT_EQ(batchQuads(screen->locks("head")), 0);
    tap(boxX(0), ROW_MIDDLE);
    // With no box quads in the row the touch selects nothing, yet the tutorial's button below is
    // still made.
    EXPECT_EQ(current(), -1);
    ASSERT_NE(screen->getFocusButton("garage_item_0"), nullptr);
    // The strip and the screen are told to leave in the same frame; the hidden signal must still
    // come last.
    screen->hideBoxes();
    screen->hide();
    runtime.advance(1.1);
    EXPECT_EQ(heard.back(), "BasicView.HIDDEN");
}

} // namespace
} // namespace widget_test
