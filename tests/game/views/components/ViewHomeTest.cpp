/*
 * Plays touches and animal notices against the home screen and compares what it signals with
 * expected lines. open() builds a screen on the fixture's stage, listens to it, feeds it a record
 * and lets it settle; tap() or drag() then act on it, and the listener turns what comes out into
 * strings in heard. close() undoes open(), so one test can open several screens in turn. heard
 * outlives both calls, so a test that wants just the effect of its next step clears it first.
 */
#include "views/components/ViewHome.hpp"

#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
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

using bramble::ViewHome;
using Names = std::vector<std::string>;

// The home screen on the 1920 x 1280 stage: the top third ends at y 426.7, the side sixths at x
// 320 and 1600, the side fifths at 384 and 1536. The buy panel, once in, spans x 1440 to 1880
// and y 212 to 772; the right arrow x 1700 to 1850 and y 821 to 971.
class ViewHomeTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        declareSound("musicMenu");
    }
    void TearDown() override
    {
        // The screen is a child of the fixture's stage, so it goes before the base class tears
        // down.
        close();
        PanelFixture::TearDown();
    }
    // Can run twice, once inside a test and again from TearDown; the null check makes the second
    // run do nothing to the screen. The listener is dropped first, before the screen starts to go.
    void close()
    {
        signals.reset();
        if (screen) {
            screen->remove();
            screen->removeFromParent();
            screen.reset();
        }
    }

    // The screen as the stack makes it, its signals noted as "type" or "type:animal id" (and the
    // currency of a purchase); the panels settled.
    void open(std::shared_ptr<bramble::VOAnimal> vo)
    {
        screen = std::make_shared<ViewHome>();
        stage->addChild(screen);
        // Listening starts before registerView() and update(), because a delivery that is already
        // over is signalled while the screen opens.
        signals = screen->listenSignal([this](const std::string& type, const std::any& data) {
            std::string line = type;
            // The pointer form of any_cast gives null for another payload type, so a signal
            // without an animal is noted by its type alone.
            if (const auto* animal = std::any_cast<std::shared_ptr<bramble::VOAnimal>>(&data);
                animal && *animal)
                line += ":" + std::to_string((*animal)->id());
            // A purchase carries an event instead of a bare animal, so its line has four parts,
            // such as "ViewHome.BUY_ANIMAL:EventAnimal.CMD_BUY:3:hard".
            if (const auto* buy = std::any_cast<std::shared_ptr<bramble::EventAnimal>>(&data); buy && *buy)
                line += ":" + (*buy)->type() + ":" + std::to_string((*buy)->animal()->id()) + ":" +
                        (*buy)->moneyType();
            heard.push_back(line);
        });
        screen->registerView();
        // A null animal is a valid record here; the test without an animal opens the screen that
        // way.
        auto record = std::make_shared<bramble::DataBuilderHome>();
        record->animal = std::move(vo);
        screen->update(record);
        screen->show();
        runtime.advance(1.2);
    }
    // With this animal the buy panel stays out, which leaves the right side free for taps;
    // animal() without arguments brings the panel in.
    static std::shared_ptr<bramble::VOAnimal> adopted() { return animal(true, true, true); }

    // A touch along the points, one frame each, the last step taken 30 ms after the one before.
    void drag(const std::vector<std::pair<double, double>>& points)
    {
        // The list needs at least one point, since front() and back() are read unchecked.
        press(points.front().first, points.front().second);
        for (std::size_t i = 1; i < points.size(); ++i) {
            clock.advanceMs(30);
            moveTo(points[i].first, points[i].second);
        }
        // Lifts at the last point with no more time passing, so the last move is the step a swipe
        // is judged by.
        release(points.back().first, points.back().second);
    }

    std::shared_ptr<ViewHome> screen;
    platform::ListenerHandle signals;
    Names heard;
};

TEST_F(ViewHomeTest, ATapOnASideBelowTheTopThirdAsksForThatNeighbour)
{
    struct Case {
        bool buyPanel;
        double x, y;
        Names heard;
    };
    // The heights 420 and 430 stand on either side of 1280 / 3 = 426.7, so the first is dead and
    // the second asks. The taps keep clear of the arrows, which end at y 971, so the side rule
    // alone answers. With the buy panel in, y 780 is just below its bottom edge at 772 and asks
    // again.
    const std::vector<Case> cases = {
        {false, 1800, 1000, {"ViewHome.NEXT_ANIMAL:3"}},
        {false, 1800, 300, {}},
        {false, 100, 1000, {"ViewHome.PREV_ANIMAL:3"}},
        {false, 100, 420, {}},
        {false, 100, 430, {"ViewHome.PREV_ANIMAL:3"}},
        {false, 960, 1000, {}},
        {false, 1800, 600, {"ViewHome.NEXT_ANIMAL:3"}},
        // Right of the buy panel's left edge and above its bottom edge: dead, off the panel too.
        {true, 1700, 530, {}},
        {true, 1895, 700, {}},
        {true, 1800, 1000, {"ViewHome.NEXT_ANIMAL:3"}},
        {true, 1800, 780, {"ViewHome.NEXT_ANIMAL:3"}},
        {true, 100, 1000, {"ViewHome.PREV_ANIMAL:3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) +
                     (c.buyPanel ? " with the buy panel" : ""));
        // A request takes both panels away, so each case needs a fresh screen.
        open(c.buyPanel ? animal() : adopted());
        ASSERT_EQ(screen->panelBuy()->visible(), c.buyPanel);
        heard.clear();
        tap(c.x, c.y);
        EXPECT_EQ(heard, c.heard);
        if (!c.heard.empty()) {
            // Both panels go before the request.
            EXPECT_FALSE(screen->panelBuy()->visible());
            EXPECT_FALSE(screen->panelInfos()->visible());
        }
        close();
    }
}

TEST_F(ViewHomeTest, ASwipeAsksByItsLastStepUnlessItBeganOnASideFifth)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        Names heard;
    };
    // The sign and size of the last horizontal step decide: 900 to 880 is -20 and asks for the
    // next animal, 1000 to 1008 is +8 and asks for the previous one, while 5 or 3 is too little.
    // The whole way does not count: the third case travels 145 to the right and still asks
    // nothing. The starts at 1600 and 380 lie just inside the side fifths, beyond 1536 and below
    // 384.
    const std::vector<Case> cases = {
        {"finger moving left", {{960, 1000}, {900, 1000}, {880, 1000}}, {"ViewHome.NEXT_ANIMAL:3"}},
        {"finger moving right", {{960, 1000}, {1000, 1000}, {1008, 1000}}, {"ViewHome.PREV_ANIMAL:3"}},
        {"a last step of 5 is no swipe", {{960, 1000}, {1100, 1000}, {1105, 1000}}, {}},
        {"a vertical flick", {{960, 1000}, {960, 990}, {962, 960}}, {}},
        {"begun in the right fifth", {{1600, 1100}, {1400, 1100}, {1000, 1100}}, {}},
        // Ignored as a swipe; the tap rule takes it where it ends.
        {"begun in the left fifth, ending in the left sixth",
         {{380, 1000}, {250, 1000}, {150, 1000}},
         {"ViewHome.PREV_ANIMAL:3"}},
        // Both rules would ask, the opposite ways: the swipe alone does.
        {"from the middle into the left sixth",
         {{700, 1000}, {280, 1000}, {250, 1000}},
         {"ViewHome.NEXT_ANIMAL:3"}},
        {"from the middle into the right sixth",
         {{1200, 1050}, {1680, 1050}, {1700, 1050}},
         {"ViewHome.PREV_ANIMAL:3"}},
        // A step too short for a swipe leaves the tap its say.
        {"into the right sixth, slowing down",
         {{1200, 1050}, {1680, 1050}, {1683, 1050}},
         {"ViewHome.NEXT_ANIMAL:3"}},
    };
    // One screen serves all the cases, because a request does not change the animal by itself: the
    // id stays 3 throughout.
    open(adopted());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        drag(c.points);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(ViewHomeTest, TheArrowsStandLowOnTheSidesAndAskForTheNeighbours)
{
    open(adopted());
    auto* left = screen->arrowLeft();
    auto* right = screen->arrowRight();
    ASSERT_TRUE(left->visible());
    ASSERT_TRUE(right->visible());
    // The positions are the arrows' centres: 70 of margin plus half of a 150 wide arrow gives 145,
    // mirrored to 1775 on the right, both at y 896. The taps below aim at these points.
    EXPECT_DOUBLE_EQ(left->x(), 70 + 75);
    EXPECT_DOUBLE_EQ(right->x(), 1920 - 70 - 75);
    EXPECT_DOUBLE_EQ(left->y(), 1280 * 0.7);
    EXPECT_DOUBLE_EQ(right->scaleX(), -1);
    // The arrows take the touch: in the side sixths, yet one request each.
    tap(145, 896);
    tap(1775, 896);
    EXPECT_EQ(heard, (Names{"ViewHome.PREV_ANIMAL:3", "ViewHome.NEXT_ANIMAL:3"}));
    EXPECT_FALSE(screen->panelInfos()->visible());
}

TEST_F(ViewHomeTest, TheBuyPanelsPressesBecomeTheScreensSignals)
{
    open(animal());
    // tap() takes stage coordinates, so the bounds are measured against the stage and not the
    // button's own parent.
    const auto centre = [this](bramble::UIButton& button) {
        const auto bounds = button.content()->getBounds(stage.get());
        return std::make_pair(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    };
    auto [hx, hy] = centre(*screen->panelBuy()->btnBuyHard());
    auto [sx, sy] = centre(*screen->panelBuy()->btnBuySoft());
    tap(hx, hy);
    // A purchase press leaves the panel in place, so the second button can still be pressed at the
    // point measured before.
    tap(sx, sy);
    EXPECT_EQ(heard, (Names{"ViewHome.BUY_ANIMAL:EventAnimal.CMD_BUY:3:hard",
                            "ViewHome.BUY_ANIMAL:EventAnimal.CMD_BUY:3:soft"}));

    heard.clear();
    // The same id 3, now bought, turns the panel from purchase to adoption. The button is measured
    // after a second has passed, when the panel has come to rest.
    bramble::EventAnimal bought(bramble::EventAnimal::SELECTED, nullptr, animal(true));
    screen->onAnimalSelected(bought);
    runtime.advance(1);
    auto [ax, ay] = centre(*screen->panelBuy()->btnAdopt());
    tap(ax, ay);
    EXPECT_EQ(heard, (Names{"ViewHome.ADOPT_ANIMAL:3"}));
    // getFocusButton() deals in the interface type, so the button is cast to that base before the
    // addresses are compared.
    EXPECT_EQ(screen->getFocusButton("adopt").get(),
              static_cast<bramble::IFocusButton*>(screen->panelBuy()->btnAdopt()));
    for (const char* other : {"buySoft", "buyHard", "equip", "garage"})
        EXPECT_EQ(screen->getFocusButton(other), nullptr) << other;

    // Hidden, the screen hears the panel no more, even were it brought back.
    screen->hide();
    screen->panelBuy()->show();
    // Long enough to bring the panel back, yet short of the 1.0 s in which a hidden screen still
    // sends no BasicView.HIDDEN, so that signal cannot get into the check.
    runtime.advance(0.6);
    heard.clear();
    tap(ax, ay);
    EXPECT_EQ(heard, Names{});
}

TEST_F(ViewHomeTest, ADeliveryRunOutIsSignalledWithTheAnimal)
{
    auto vo = animal();
    // Bought 3600 s ago, the delivery is over before the screen opens, so the signal comes during
    // open().
    vo->setDateOfPurchase(now() - 3600);
    open(vo);
    EXPECT_EQ(heard, (Names{"ViewHome.DELIVERY_ANIMAL:3"}));
    // A countdown that runs out on the screen.
    heard.clear();
    // 3598 s plus the 3.1 s run below makes 3601.1 s, past the 3600 s that counted as run out
    // above. The same animal is signalled a second time, so an earlier signal must not silence a
    // restarted countdown.
    vo->setDateOfPurchase(now() - 3598);
    bramble::EventAnimal updated(bramble::EventAnimal::UPDATED, nullptr, vo);
    screen->onAnimalUpdated(updated);
    runtime.advance(3.1);
    EXPECT_EQ(heard, (Names{"ViewHome.DELIVERY_ANIMAL:3"}));
}

TEST_F(ViewHomeTest, OnlyTheCurrentAnimalsNoticesRefreshTheScreen)
{
    open(adopted());
    EXPECT_FALSE(screen->panelBuy()->visible());
    auto other = animal();
    // The screen shows id 3, so notices about id 8 must leave it alone until a SELECTED event
    // makes that animal the current one.
    other->setId(8);
    other->setName("Shaun");
    bramble::EventAnimal updated(bramble::EventAnimal::UPDATED, nullptr, other);
    screen->onAnimalUpdated(updated);
    bramble::EventAnimal delivered(bramble::EventAnimal::DELIVERED, nullptr, other);
    screen->onAnimalDelivered(delivered);
    EXPECT_EQ(screen->animal()->id(), 3);

    // Switching always refreshes: a new animal not bought slides its buy panel in.
    bramble::EventAnimal switched(bramble::EventAnimal::SELECTED, nullptr, other);
    screen->onAnimalSelected(switched);
    EXPECT_EQ(screen->animal()->id(), 8);
    EXPECT_EQ(screen->panelInfos()->txtTitle()->text(), "Shaun");
    runtime.advance(1);
    EXPECT_TRUE(screen->panelBuy()->visible());
    EXPECT_EQ(screen->panelBuy()->state(), bramble::UIPanelBuy::State::Purchase);

    // A separate object with the same id: the match goes by id and not by address, and the new
    // object's name must reach the title.
    auto renamed = animal();
    renamed->setId(8);
    renamed->setName("Shaun II");
    bramble::EventAnimal same(bramble::EventAnimal::UPDATED, nullptr, renamed);
    screen->onAnimalUpdated(same);
    EXPECT_EQ(screen->panelInfos()->txtTitle()->text(), "Shaun II");
}

TEST_F(ViewHomeTest, HidingTakesEverythingAwayAtOnceAndSignalsHiddenLater)
{
    open(animal());
    EXPECT_EQ(played(), Names{"musicMenu"});
    // Showing a screen that is already shown must not start the music again.
    screen->show();
    EXPECT_EQ(played(), Names{"musicMenu"});
    screen->hide();
    EXPECT_FALSE(screen->panelBuy()->visible());
    EXPECT_FALSE(screen->panelInfos()->visible());
    EXPECT_FALSE(screen->arrowLeft()->visible());
    EXPECT_FALSE(screen->arrowRight()->visible());
    // The signal falls between 1.0 and 1.1 s after hide(), although the panels and arrows were
    // gone before any time passed.
    runtime.advance(1.0);
    EXPECT_EQ(heard, Names{});
    runtime.advance(0.1);
    EXPECT_EQ(heard, Names{"BasicView.HIDDEN"});
}

TEST_F(ViewHomeTest, WithoutAnAnimalOnlyTheMusicPlays)
{
    open(nullptr);
    EXPECT_EQ(played(), Names{"musicMenu"});
    EXPECT_FALSE(screen->arrowLeft()->visible());
    EXPECT_FALSE(screen->panelInfos()->visible());
    EXPECT_FALSE(screen->panelBuy()->visible());
}

// The screen's own atlas goes with it; the shared ones stay.
TEST_F(ViewHomeTest, RemovingTheScreenReleasesItsAtlas)
{
    auto texture = platform::display::Texture::fromColor(4, 4, 0xFFFFFFFF);
    ASSERT_TRUE(texture.ok());
    auto atlas = platform::display::TextureAtlas::fromXmlText(
        texture.value(), "<TextureAtlas><SubTexture name=\"homeBarn\" x=\"0\" y=\"0\" width=\"4\" "
                         "height=\"4\"/></TextureAtlas>");
    ASSERT_TRUE(atlas.ok());
    // Registered by hand under the screen's own name, so that its removal can be seen once the
    // screen closes.
    bramble::GetVantelAssets::addTextureAtlas(ViewHome::TEXTURES, atlas.value());
    open(adopted());
    close();
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas(ViewHome::TEXTURES));
    EXPECT_TRUE(bramble::GetVantelAssets::existTextureAtlas("widgetsTest"));
}

} // namespace
} // namespace widget_test
