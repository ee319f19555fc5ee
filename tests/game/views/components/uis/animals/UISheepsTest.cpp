/*
 * Drives a carousel of animals and their pedestals through selections, turns, record updates and
 * teardown, using the fixture's manual clock. A turn gives the figures their final angles at once
 * and offsets the holder by 20 degrees the other way, then brings the holder back to 0 in about a
 * second. Tests therefore look twice: right after the call, and after 1.05 seconds. Figures are
 * named by animal id, which starts at 1, while the carousel's own indices start at 0.
 */
#include "views/components/uis/animals/UISheeps.hpp"

#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/components/uis/animals/UIPlatform.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Sprite.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/uis/animals/SheepsPacks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::GetVantelAssets;
using bramble::UIAnimal;
using bramble::UIPlatform;
using bramble::UISheeps;
using platform::display::Point;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Holds one carousel at a time. Tests create it with make(), move the clock with advance() and
// read the result through placed(), onStage() and figure().
class UISheepsTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        registerSheepsPacks();
        declareSound("sndJumpSheep");
    }
    void TearDown() override
    {
        // Some tests destroy and reset the carousel themselves, so it may already be null. It has
        // to go before the base fixture is torn down.
        if (sheeps)
            sheeps->destroy();
        sheeps.reset();
        // The offsets are static and would carry over into the next test.
        GetVantelAssets::setOffsetX(0);
        GetVantelAssets::setOffsetY(0);
        resetSheepsPacks();
        WidgetFixture::TearDown();
    }

    // Replaces any earlier carousel along with its holder, so references from a previous call must
    // not be used afterwards. Here current is an animal id, not an index: make(5, 3) puts the
    // third of five in the middle.
    UISheeps& make(int count, int current)
    {
        if (sheeps)
            sheeps->destroy();
        holder = addSprite();
        sheeps = std::make_unique<UISheeps>(holder);
        sheeps->update(*sheepRecord(count, current));
        return *sheeps;
    }

    // Steps in frames of a sixtieth of a second, so animations pass through their intermediate
    // states. Adding 0.5 rounds to the nearest frame, where plain truncation could lose one to a
    // product just below a whole number: 1.05 seconds gives 63 frames.
    void advance(double seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            runtime.advance(1.0 / 60);
    }

    // The figures on the carousel by animal id, with their angle in degrees.
    std::map<int, double> placed() const
    {
        // Figures that exist but are not children of the holder are left out. Rounding to a
        // thousandth of a degree removes the error of the radian conversion, so the maps can be
        // compared with whole numbers. The key is the id, so a second figure with the same id
        // would not show up here; the turn test also counts the holder's children for that reason.
        std::map<int, double> angles;
        for (const auto& figure : sheeps->figures())
            if (figure->content()->parent() == holder.get())
                angles[figure->vo().id()] = std::round(degrees(figure->rotation()) * 1000) / 1000;
        return angles;
    }

    // Where the figure of that id stands on the stage.
    Point onStage(int id) const
    {
        // Includes the rotation of the holder, unlike the angles from placed(), so this is what
        // shows whether a figure seems to move.
        for (const auto& figure : sheeps->figures())
            if (figure->vo().id() == id)
                return figure->content()->localToGlobal({0, 0});
        ADD_FAILURE() << "no figure " << id;
        return {};
    }

    // Finds figures that are off the carousel too. It returns a reference and has nothing to give
    // for an unknown id, so it throws where onStage() records a failure.
    UIAnimal& figure(int id) const
    {
        for (const auto& figure : sheeps->figures())
            if (figure->vo().id() == id)
                return *figure;
        throw std::logic_error("no figure");
    }

    static std::string animation(const UIAnimal& figure)
    {
        auto bone = figure.getBone("sBody");
        return bone && bone->armature() ? bone->armature()->lastAnimationName() : "";
    }

    int jumps() const
    {
        int count = 0;
        for (const std::string& id : played())
            count += id == "sndJumpSheep";
        return count;
    }

    // The parent of the figures and pedestals, and the sprite that turns. It is kept here so tests
    // can inspect its children and its flattened state.
    std::shared_ptr<platform::display::Sprite> holder;
    std::unique_ptr<UISheeps> sheeps;
};

TEST_F(UISheepsTest, TheArcIsTheGroundSphereAndItsCentreStaysPutOnALargerStage)
{
    EXPECT_DOUBLE_EQ(UISheeps::centre().x, 960);
    EXPECT_DOUBLE_EQ(UISheeps::centre().y, 836 + 2315);
    // The radius is 2315 - 34 = 2281, which puts the top of the arc at 3151 - 2281 = 870, the
    // ground line.
    EXPECT_DOUBLE_EQ(UISheeps::radius(), 2315 - (870 - 836));

    struct Case {
        double offsetX;
        double offsetY;
    };
    // The cases are the plain stage, a wider one, a taller one and one that is both.
    for (const Case& c : std::vector<Case>{{0, 0}, {320, 0}, {0, 160}, {240, 200}}) {
        SCOPED_TRACE(std::to_string(c.offsetX) + " x " + std::to_string(c.offsetY));
        GetVantelAssets::setOffsetX(c.offsetX);
        GetVantelAssets::setOffsetY(c.offsetY);
        make(5, 3);
        EXPECT_DOUBLE_EQ(holder->pivotX(), 960);
        EXPECT_DOUBLE_EQ(holder->pivotY(), 3151);
        // The holder moves by half of each offset, yet the figures end up lower by the whole
        // vertical one. With offsets 240 and 200 the holder is at (1080, 3251) and the current
        // animal stands at (1080, 1070).
        EXPECT_DOUBLE_EQ(holder->x(), 960 + c.offsetX / 2);
        EXPECT_DOUBLE_EQ(holder->y(), 3151 + c.offsetY / 2);

        // The current animal on the ground line, centred on the wider stage and lowered with the
        // ground of the taller one; the neighbours 20 degrees round the arc, turned with it.
        const Point middle = onStage(3);
        EXPECT_NEAR(middle.x, 960 + c.offsetX / 2, 1e-9);
        EXPECT_NEAR(middle.y, 870 + c.offsetY, 1e-9);
        const double r = 2281;
        const double a = 20 * std::numbers::pi / 180;
        const Point right = onStage(4);
        // On the plain stage the right neighbour stands near (1740.1, 1007.6): 2281 * sin 20° is
        // about 780.1 to the side, and 3151 - 2281 * cos 20° is the height. The left one mirrors
        // it at the same height.
        EXPECT_NEAR(right.x, 960 + c.offsetX / 2 + r * std::sin(a), 1e-6);
        EXPECT_NEAR(right.y, 3151 + c.offsetY - r * std::cos(a), 1e-6);
        const Point left = onStage(2);
        EXPECT_NEAR(left.x, 960 + c.offsetX / 2 - r * std::sin(a), 1e-6);
        EXPECT_NEAR(left.y, right.y, 1e-6);
        EXPECT_DOUBLE_EQ(degrees(figure(4).rotation()), 20);
        EXPECT_DOUBLE_EQ(degrees(figure(2).rotation()), -20);

        // Each pedestal stands where its figure stands, beneath every figure.
        ASSERT_EQ(sheeps->platforms().size(), 3u);
        for (int id : {2, 3, 4}) {
            UIPlatform* pedestal = sheeps->platformOf(&figure(id));
            ASSERT_TRUE(pedestal);
            EXPECT_EQ(pedestal->family, figure(id).vo().family());
            EXPECT_DOUBLE_EQ(pedestal->x(), figure(id).x());
            EXPECT_DOUBLE_EQ(pedestal->y(), figure(id).y());
            EXPECT_DOUBLE_EQ(pedestal->rotation(), figure(id).rotation());
            // A lower child index is drawn first, so the pedestal lies behind its figure.
            EXPECT_LT(holder->getChildIndex(pedestal->content().get()),
                      holder->getChildIndex(figure(id).content().get()));
        }
        // Three figures and three pedestals, with nothing else on the holder.
        EXPECT_EQ(holder->numChildren(), 6);
        sheeps->destroy();
        sheeps.reset();
    }

    // Design units become stage pixels.
    GetVantelAssets::setOffsetX(0);
    // The last case left offsets of 240 and 200. The checks below use static functions only and
    // need no carousel.
    GetVantelAssets::setOffsetY(0);
    GetVantelAssets::setScaleFactor(2);
    EXPECT_DOUBLE_EQ(UISheeps::centre().y, 3151 / 2.0);
    // Angle 0 is the top of the arc, so with a factor of 2 the ground line comes out at 435 and
    // the middle at 480.
    EXPECT_DOUBLE_EQ(UISheeps::placeAt(0).y, 870 / 2.0);
    EXPECT_DOUBLE_EQ(UISheeps::placeAt(0).x, 960 / 2.0);
}

TEST_F(UISheepsTest, AtFirstTheCurrentAnimalIsLiveAndTheOthersAreStills)
{
    make(5, 3);
    // Index 2 is the animal with id 3.
    EXPECT_EQ(sheeps->currentIndex(), 2);
    EXPECT_EQ(sheeps->current(), &figure(3));
    EXPECT_EQ(sheeps->prevAnimal(), &figure(2));
    EXPECT_EQ(sheeps->nextAnimal(), &figure(4));
    // Of the five figures only three are on the carousel; 1 and 5 exist without being placed.
    EXPECT_EQ(placed(), (std::map<int, double>{{2, -20}, {3, 0}, {4, 20}}));
    EXPECT_FALSE(figure(3).isFlatten);
    EXPECT_TRUE(figure(3).isWaiting());
    for (int id : {1, 2, 4, 5}) {
        EXPECT_TRUE(figure(id).isFlatten) << id;
        EXPECT_FALSE(figure(id).isWaiting()) << id;
    }
    // Shown while no mode is applied; the others are not on the carousel at all.
    for (int id : {2, 3, 4})
        EXPECT_TRUE(figure(id).visible()) << id;
    EXPECT_FALSE(figure(1).visible());
    EXPECT_FALSE(holder->isFlattened());
    EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), 0);
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(UISheepsTest, IndicesWrapRound)
{
    make(4, 1);
    EXPECT_EQ(sheeps->getNextIndex(0), 1);
    EXPECT_EQ(sheeps->getNextIndex(3), 0);
    EXPECT_EQ(sheeps->getPrevIndex(0), 3);
    EXPECT_EQ(sheeps->getPrevIndex(2), 1);
    // The argument is an index and the result is a figure: after index 3, the last of four, comes
    // index 0, which has id 1.
    EXPECT_EQ(sheeps->getNextAnimal(3), &figure(1));
    EXPECT_EQ(sheeps->getPrevAnimal(0), &figure(4));
}

// Each turn: the figures by id and angle while the arc turns, and when it has stopped. Below
// four animals no figure stands twice.
TEST_F(UISheepsTest, ATurnCarriesTheNewAnimalToTheMiddleAndPlacesEachFigureOnce)
{
    using Angles = std::map<int, double>;
    struct Case {
        int count;
        int current;
        const char* direction;
        Angles turning;
        Angles after;
    };
    // Going next, the figure at -40 is the one leaving and the one at 20 is entering; going prev
    // mirrors this. With three animals the one that would leave is also the one that enters, so it
    // takes only the entering place. With two, the other animal stands on the side the turn came
    // from, and a single animal has no neighbour.
    const std::vector<Case> cases = {
        {1, 1, "next", {{1, 0}}, {{1, 0}}},
        {1, 1, "prev", {{1, 0}}, {{1, 0}}},
        {2, 2, "next", {{2, 0}, {1, -20}}, {{2, 0}, {1, -20}}},
        {2, 1, "prev", {{1, 0}, {2, 20}}, {{1, 0}, {2, 20}}},
        {3, 2, "next", {{1, -20}, {2, 0}, {3, 20}}, {{1, -20}, {2, 0}, {3, 20}}},
        {3, 2, "prev", {{1, -20}, {2, 0}, {3, 20}}, {{1, -20}, {2, 0}, {3, 20}}},
        {4, 2, "next", {{4, -40}, {1, -20}, {2, 0}, {3, 20}}, {{1, -20}, {2, 0}, {3, 20}}},
        {4, 2, "prev", {{1, -20}, {2, 0}, {3, 20}, {4, 40}}, {{1, -20}, {2, 0}, {3, 20}}},
        {5, 1, "next", {{4, -40}, {5, -20}, {1, 0}, {2, 20}}, {{5, -20}, {1, 0}, {2, 20}}},
        {5, 5, "prev", {{4, -20}, {5, 0}, {1, 20}, {2, 40}}, {{4, -20}, {5, 0}, {1, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " animals, " + c.direction + " to " +
                     std::to_string(c.current));
        // The carousel starts on animal 1 in each case. The direction passed below decides the
        // layout, even where the selected animal is 1 itself.
        make(c.count, 1);
        sheeps->updateActiveAnimal(*sheep(c.current), c.direction);
        EXPECT_EQ(placed(), c.turning);
        EXPECT_EQ(sheeps->platforms().size(), c.turning.size());
        // One pedestal for each figure. This count would also reveal a figure or pedestal placed
        // twice, which the map cannot.
        EXPECT_EQ(holder->numChildren(), static_cast<int>(2 * c.turning.size()));
        // The arc starts where it stood before the change.
        const bool next = std::string(c.direction) == "next";
        // The offset cancels the shift of the angles: going next, the new animal has angle 0 on an
        // arc at 20, so it still appears at 20, where it stood as the neighbour.
        EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), next ? 20 : -20);
        EXPECT_TRUE(holder->isFlattened());
        for (const auto& [id, angle] : c.turning)
            EXPECT_TRUE(figure(id).isFlatten) << id;

        // The turn is sampled halfway, then at 1.05 seconds, just past its end. The holder has to
        // be unflattened again by then, because the current figure comes back to life.
        advance(0.5);
        EXPECT_NE(sheeps->rotationDegrees(), 0) << "still turning";
        advance(0.55);
        EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), 0);
        EXPECT_EQ(placed(), c.after);
        EXPECT_EQ(sheeps->platforms().size(), c.after.size());
        EXPECT_EQ(holder->numChildren(), static_cast<int>(2 * c.after.size()));
        EXPECT_FALSE(holder->isFlattened());
        EXPECT_FALSE(figure(c.current).isFlatten);
        EXPECT_TRUE(figure(c.current).isWaiting());
        EXPECT_EQ(sheeps->leavingAnimal(), nullptr);
        for (const auto& [id, angle] : c.after) {
            if (id != c.current) {
                EXPECT_TRUE(figure(id).isFlatten) << "the neighbours stay stills: " << id;
            }
        }
        sheeps->destroy();
        sheeps.reset();
    }
}

TEST_F(UISheepsTest, TheNewAnimalMovesFromWhereItStoodToTheMiddle)
{
    make(5, 3);
    // Taken before the selection, since the figures get their new angles as soon as the call is
    // made.
    const Point nextBefore = onStage(4);
    const Point currentBefore = onStage(3);
    const Point prevBefore = onStage(2);
    sheeps->onAnimalSelected(*sheep(4));
    EXPECT_EQ(sheeps->current(), &figure(4));
    EXPECT_EQ(sheeps->leavingAnimal(), &figure(2));
    // Nothing jumps at the start of the turn.
    for (const auto& [id, before] :
         std::vector<std::pair<int, Point>>{{4, nextBefore}, {3, currentBefore}, {2, prevBefore}}) {
        EXPECT_NEAR(onStage(id).x, before.x, 1e-6) << id;
        EXPECT_NEAR(onStage(id).y, before.y, 1e-6) << id;
    }
    // The one entering comes from beyond the right edge of the stage.
    EXPECT_GT(onStage(5).x, 1920);
    advance(1.05);
    // Each figure has moved one place to the left: 4 into the middle, 3 to where 2 stood, and 5 to
    // where 4 stood.
    EXPECT_NEAR(onStage(4).x, currentBefore.x, 1e-6);
    EXPECT_NEAR(onStage(3).x, prevBefore.x, 1e-6) << "the arc turned to the left";
    EXPECT_NEAR(onStage(5).x, nextBefore.x, 1e-6);
    EXPECT_EQ(sheeps->pooledPlatforms(), 1u) << "the leaving figure's pedestal";
}

TEST_F(UISheepsTest, SelectingTurnsTowardsTheNeighbourThatHoldsTheAnimal)
{
    struct Case {
        int selected;
        double rotation;
        std::map<int, double> placed;
    };
    // Among five with the third current: the neighbours turn, two places away is placed at once.
    for (const Case& c : std::vector<Case>{{4, 20, {{2, -40}, {3, -20}, {4, 0}, {5, 20}}},
                                           {2, -20, {{1, -20}, {2, 0}, {3, 20}, {4, 40}}},
                                           {5, 0, {{4, -20}, {5, 0}, {1, 20}}},
                                           {3, 0, {{2, -20}, {3, 0}, {4, 20}}}}) {
        SCOPED_TRACE(c.selected);
        make(5, 3);
        sheeps->onAnimalSelected(*sheep(c.selected));
        EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), c.rotation);
        EXPECT_EQ(placed(), c.placed);
        // The holder is flattened only for the length of a turn, so the selections placed at once
        // leave it live.
        EXPECT_EQ(holder->isFlattened(), c.rotation != 0);
        sheeps->destroy();
        sheeps.reset();
    }
}

TEST_F(UISheepsTest, TwoAnimalsTurnTowardsTheSideTheOtherStandsOn)
{
    make(2, 1);
    // The only other animal fills the next side and the previous side stays empty, rather than the
    // same figure standing on both.
    EXPECT_EQ(placed(), (std::map<int, double>{{1, 0}, {2, 20}}));
    EXPECT_EQ(sheeps->nextAnimal(), &figure(2));
    EXPECT_EQ(sheeps->prevAnimal(), nullptr);

    sheeps->onAnimalSelected(*sheep(2));
    EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), 20);
    advance(1.05);
    // The two have swapped sides: after the turn animal 1 is the previous one, so going back turns
    // the arc the opposite way.
    EXPECT_EQ(placed(), (std::map<int, double>{{1, -20}, {2, 0}}));
    EXPECT_EQ(sheeps->prevAnimal(), &figure(1));

    sheeps->onAnimalSelected(*sheep(1));
    EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), -20);
    advance(1.05);
    EXPECT_EQ(placed(), (std::map<int, double>{{1, 0}, {2, 20}}));
    EXPECT_EQ(sheeps->platforms().size(), 2u);
    // Pedestals in use and in the pool are added up, so a turn that made a new one instead of
    // reusing one would be noticed.
    EXPECT_EQ(sheeps->platforms().size() + sheeps->pooledPlatforms(), 2u);
}

TEST_F(UISheepsTest, PedestalsArePooledByFamilyAndShowTheirAnimalsType)
{
    make(5, 1);
    // Seven steps among five animals go past a full lap, from 1 through 5 and round to 3, so
    // pedestals have to be taken back out of the pool. Each turn is run to its end before the next
    // selection.
    for (int round = 0; round < 7; ++round) {
        // The clone gives the carousel an animal separate from the one the figure holds, as a
        // selection from the model would.
        sheeps->onAnimalSelected(*sheeps->nextAnimal()->vo().cloneAnimal());
        advance(1.05);
    }
    // Never more than the four of a turn: two lambs and two sheep at most are out at once.
    EXPECT_LE(sheeps->platforms().size() + sheeps->pooledPlatforms(), 5u);
    EXPECT_EQ(sheeps->platforms().size(), 3u);
    for (const auto& figure : sheeps->figures()) {
        if (figure->content()->parent() != holder.get())
            continue;
        UIPlatform* pedestal = sheeps->platformOf(figure.get());
        ASSERT_TRUE(pedestal);
        EXPECT_EQ(pedestal->family, figure->vo().family());
        ASSERT_TRUE(pedestal->icon());
        // The width of the icon stands for its type here. A pooled pedestal that kept the icon of
        // its previous animal would fail on a type with a different width.
        EXPECT_DOUBLE_EQ(pedestal->icon()->width(), iconWidth(figure->vo().type()));
    }
}

TEST_F(UISheepsTest, OnlyTheCurrentAnimalsChangesReachTheFiguresButEveryDeliveryDoes)
{
    make(5, 3);
    // Another animal's change leaves every figure as it was.
    sheeps->onAnimalUpdated(*sheep(4, true, 0x123456));
    EXPECT_EQ(figure(4).vo().coatColor(), 0xFFFFFFu);
    EXPECT_EQ(figure(3).vo().coatColor(), 0xFFFFFFu);

    sheeps->onAnimalUpdated(*sheep(3, true, 0x654321));
    EXPECT_EQ(figure(3).vo().coatColor(), 0x654321u);
    EXPECT_EQ(figure(4).vo().coatColor(), 0xFFFFFFu);

    // A delivery ends for whichever animal ran out: its silhouette goes.
    make(5, 3);
    // Both figures are first set to not purchased, so the deliveries below have something to
    // change. Animal 1 is not even on the carousel, which shows that a delivery reaches figures
    // wherever they are.
    for (int id : {1, 3})
        figure(id).updateVo(*sheep(id, false));
    sheeps->onAnimalDelivered(*sheep(1, true));
    EXPECT_TRUE(figure(1).vo().purchased());
    sheeps->onAnimalDelivered(*sheep(3, true));
    EXPECT_TRUE(figure(3).vo().purchased());

    // Browsing onto an animal whose delivery ran out: the model's copy is purchased.
    figure(4).updateVo(*sheep(4, false));
    // The selection brings its own copy of the animal, and the figure has to take it over instead
    // of keeping the older state.
    sheeps->onAnimalSelected(*sheep(4, true));
    EXPECT_TRUE(figure(4).vo().purchased());
    EXPECT_EQ(sheeps->current(), &figure(4));
}

TEST_F(UISheepsTest, NeighboursAndPedestalsPopInAfterHalfASecondAndOutAtOnce)
{
    make(5, 3);
    sheeps->showSheeps();
    // A quarter of a second is inside the delay of half a second, so neighbours and pedestals are
    // still transparent.
    runtime.advance(0.25);
    for (UIAnimal* side : {sheeps->prevAnimal(), sheeps->nextAnimal()})
        EXPECT_DOUBLE_EQ(side->alpha(), 0);
    for (const auto& pedestal : sheeps->platforms())
        EXPECT_DOUBLE_EQ(pedestal->alpha(), 0);
    EXPECT_DOUBLE_EQ(sheeps->current()->alpha(), 1) << "the current animal is left alone";
    advance(1);
    for (UIAnimal* side : {sheeps->prevAnimal(), sheeps->nextAnimal()}) {
        EXPECT_TRUE(side->visible());
        EXPECT_DOUBLE_EQ(side->alpha(), 1);
    }

    sheeps->hideSheeps();
    // Hiding has no delay, so 0.6 seconds cover the whole animation.
    advance(0.6);
    for (UIAnimal* side : {sheeps->prevAnimal(), sheeps->nextAnimal()})
        EXPECT_FALSE(side->visible());
    for (const auto& pedestal : sheeps->platforms())
        EXPECT_FALSE(pedestal->visible()) << "the current one's pedestal too";
    // The current figure is left out of hideSheeps() and has its own pair of calls, tested next.
    EXPECT_TRUE(sheeps->current()->visible());

    sheeps->hideCurrentSheep();
    advance(0.6);
    EXPECT_FALSE(sheeps->current()->visible());
    sheeps->showCurrentSheep();
    // Visible straight away but transparent until the delay is over, so visible() alone does not
    // tell whether the figure can be seen.
    EXPECT_TRUE(sheeps->current()->visible());
    runtime.advance(0.25);
    EXPECT_DOUBLE_EQ(sheeps->current()->alpha(), 0);
    advance(1);
    EXPECT_DOUBLE_EQ(sheeps->current()->alpha(), 1);
    // The pop moves the figure vertically, and it has to finish exactly on the ground line.
    EXPECT_DOUBLE_EQ(sheeps->current()->y(), UISheeps::placeAt(0).y);
}

TEST_F(UISheepsTest, OutsideModeAllPlacedFiguresStayHidden)
{
    make(5, 3);
    // The mode is read when animals are placed, so it is set before the selection. Animals 1 and 3
    // are two places apart among five, so both selections take effect without a turn.
    sheeps->mode = "one";
    sheeps->onAnimalSelected(*sheep(1));
    // The current animal, 1, is hidden along with its neighbours.
    for (int id : {5, 1, 2})
        EXPECT_FALSE(figure(id).visible()) << id;
    for (const auto& pedestal : sheeps->platforms())
        EXPECT_FALSE(pedestal->visible());
    sheeps->mode = "all";
    sheeps->onAnimalSelected(*sheep(3));
    for (int id : {2, 3, 4})
        EXPECT_TRUE(figure(id).visible()) << id;
}

TEST_F(UISheepsTest, RotatingAtOnceOrOverASecond)
{
    make(5, 3);
    // Without animation the angle is there at once, with no clock step.
    sheeps->rotate(10, false);
    EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), 10);
    // Ends the waiting state, so the check after the rotation proves that finishing it starts the
    // waiting again.
    sheeps->current()->stop();
    sheeps->rotate(0);
    advance(0.5);
    EXPECT_NE(sheeps->rotationDegrees(), 0);
    advance(0.55);
    EXPECT_DOUBLE_EQ(sheeps->rotationDegrees(), 0);
    EXPECT_TRUE(sheeps->current()->isWaiting());
    // Only the arc turned; the figures kept their angles on it.
    EXPECT_EQ(placed(), (std::map<int, double>{{2, -20}, {3, 0}, {4, 20}}));
}

TEST_F(UISheepsTest, AnAnimalWithoutAFigureChangesNothing)
{
    make(3, 2);
    const std::size_t warned = log->count("w:");
    // The record holds animals 1 to 3, so 9 has no figure. The selection is dropped with one
    // warning, and the current animal and the layout stay as they were.
    sheeps->onAnimalSelected(*sheep(9));
    EXPECT_EQ(sheeps->current(), &figure(2));
    EXPECT_EQ(placed(), (std::map<int, double>{{1, -20}, {2, 0}, {3, 20}}));
    EXPECT_EQ(log->count("w:"), warned + 1);
    EXPECT_TRUE(log->contains("no figure of the animal 9"));
}

TEST_F(UISheepsTest, ALaterRecordRefreshesTheFiguresItMadeFirst)
{
    make(3, 2);
    // Plain pointers serve only to compare identity: the second update must keep the same figure
    // objects in the same order and change what they show, not build new ones.
    std::vector<const UIAnimal*> first;
    for (const auto& figure : sheeps->figures())
        first.push_back(figure.get());
    // The new record also names a different current animal, so one update has to bring both the
    // coat colour and the new middle.
    auto record = sheepRecord(3, 3);
    record->animals[0]->setCoatColor(0xABCDEF);
    sheeps->update(*record);
    ASSERT_EQ(sheeps->figures().size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(sheeps->figures()[i].get(), first[i]);
    EXPECT_EQ(figure(1).vo().coatColor(), 0xABCDEFu);
    EXPECT_EQ(sheeps->current(), &figure(3));
}

TEST_F(UISheepsTest, DestroyingMidTurnTearsDownFiguresAndPedestals)
{
    make(5, 3);
    sheeps->onAnimalSelected(*sheep(4));
    // Shared pointers keep the figures' contents alive after destroy(), so their parents can still
    // be read.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> parts;
    for (const auto& figure : sheeps->figures())
        parts.push_back(figure->content());
    sheeps->destroy();
    // Runs the clock past the point where the turn would have ended, so an animation still pending
    // on the destroyed carousel would show itself here.
    advance(1.1);
    for (const auto& part : parts)
        EXPECT_EQ(part->parent(), nullptr);
    EXPECT_TRUE(sheeps->figures().empty());
    EXPECT_TRUE(sheeps->platforms().empty());
    EXPECT_EQ(sheeps->pooledPlatforms(), 0u);
    EXPECT_EQ(sheeps->current(), nullptr);
}

} // namespace
} // namespace widget_test
