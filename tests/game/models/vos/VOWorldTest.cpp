/*
 * Checks how a world chooses its races and scenery, and how worlds are looked up and copied. A
 * ranked race is picked by tier and order from the wins stored on the races, and a free race is
 * picked by a random draw that the tests script. Scenery and sky colours follow from the tier that
 * belongs to a race's difficulty. Races and elements are held through shared pointers, so a test
 * that edits an entry of the list changes the world itself, while a clone must have races of its
 * own.
 */
#include "models/vos/VOWorld.hpp"

#include "models/vos/VOWorlds.hpp"
#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using bramble::VORace;
using bramble::VORaceElement;
using bramble::VOWorld;
using bramble::VOWorlds;

namespace {

// The difficulty argument holds a tier such as "bronze" for ranked races and a difficulty such as
// "easy" for free ones, since both go into the same field. With the default of no wins the race
// counts as not yet won.
std::shared_ptr<VORace> race(std::int32_t id, std::string type, std::string difficulty, std::int32_t win = 0,
                             std::int32_t lose = 0)
{
    auto r = std::make_shared<VORace>();
    r->setId(id);
    r->setType(std::move(type));
    r->setDifficultyType(std::move(difficulty));
    r->setWin(win);
    r->setLose(lose);
    return r;
}

std::shared_ptr<VORaceElement> element(std::string name, std::string tier, std::string layer)
{
    auto e = std::make_shared<VORaceElement>();
    e->setUiBuilderName(std::move(name));
    e->setRaceType(std::move(tier));
    e->setLayer(std::move(layer));
    return e;
}

std::vector<std::int32_t> ids(const VOWorld::Races& races)
{
    std::vector<std::int32_t> out;
    for (const auto& r : races)
        out.push_back(r->id());
    return out;
}

std::vector<std::string> names(const VOWorld::RaceElements& elements)
{
    std::vector<std::string> out;
    for (const auto& e : elements)
        out.push_back(e->uiBuilderName());
    return out;
}

// World 0: the tutorial race, two bronze, one silver and one gold ranked race, and free races
// of every difficulty but "hard" (one easy, two medium, three "gold"-free for the three-way draw).
class VOWorldTest : public ::testing::Test {
protected:
    // The insertion order is part of the fixture. Tests rely on race 0 being at index 1, race 1 at
    // index 2 and the "station" element at index 3, so new entries belong at the end. Gold
    // deliberately gets no gradient, for the test of the black fallback.
    void SetUp() override
    {
        world = std::make_shared<VOWorld>(0);
        world->addRace(race(99999, "ftu", "easy"));
        world->addRace(race(0, "ranked", "bronze"));
        world->addRace(race(1, "ranked", "bronze"));
        world->addRace(race(2, "ranked", "silver"));
        world->addRace(race(3, "ranked", "gold"));
        world->addRace(race(10, "free", "easy"));
        world->addRace(race(20, "free", "medium"));
        world->addRace(race(21, "free", "medium"));
        world->addRace(race(30, "free", "three"));
        world->addRace(race(31, "free", "three"));
        world->addRace(race(32, "free", "three"));
        world->addRaceElement(element("mountain", "bronze", "sky"));
        world->addRaceElement(element("tractor", "bronze", "decor"));
        world->addRaceElement(element("silo", "silver", "decor"));
        world->addRaceElement(element("station", "gold", "decor"));
        world->addRaceElement(element("fir", "commun", "decor"));
        world->addRaceElement(element("hay", "commun", "ground"));
        world->setGradient("bronze", {0x3efaea, 0xffd23b});
        world->setGradient("silver", {0xff7d10, 0xffd23b});
    }
    // The tests install the address of a local random source, so the global link is cleared before
    // the next test can draw from an object that is gone.
    void TearDown() override { platform::installRandom(nullptr); }

    // Adds wins to the world's own race through the shared pointer. An id that the world does not
    // hold changes nothing.
    void win(std::int32_t id, std::int32_t times = 1)
    {
        for (const auto& r : world->races())
            if (r->id() == id)
                r->setWin(r->win() + times);
    }

    std::shared_ptr<VOWorld> world;
};

TEST_F(VOWorldTest, RankedRacesOpenTierAfterTierInFileOrder)
{
    // Turns "no race" into -1, because 0 is the id of a real race here.
    auto next = [&] {
        auto r = world->getNextRankedRace();
        return r ? r->id() : -1;
    };
    EXPECT_EQ(next(), 0);
    // A lost race stays next until it is won.
    world->races()[1]->setLose(3);
    EXPECT_EQ(next(), 0);
    win(0);
    EXPECT_EQ(next(), 1);
    // Silver waits for the last bronze race, even when silver is played already.
    win(3);
    EXPECT_EQ(next(), 1);
    win(1);
    EXPECT_EQ(next(), 2);
    win(2);
    EXPECT_EQ(next(), -1);

    EXPECT_EQ(ids(world->getRacesByTypeAndDifficulty("ranked", "bronze")), (std::vector<std::int32_t>{0, 1}));
    // Both bronze races are won by now, so the finished list equals the full one. The easy free
    // race was never won, so its finished list is empty.
    EXPECT_EQ(ids(world->getFinishRacesByTypeAndDifficulty("ranked", "bronze")),
              (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(world->getFinishRacesByTypeAndDifficulty("free", "easy").empty());
}

TEST_F(VOWorldTest, AFreeRaceIsDrawnFromAllOfItsDifficulty)
{
    struct Case {
        const char* difficulty;
        double draw;
        std::int32_t expected; // -1: none
    };
    // The results fit the draw times the number of matching races, rounded down to an index. With
    // two races 0.49 gives 0.98, index 0, and 0.5 gives 1, index 1. With three, 0.33 gives 0.99,
    // index 0, 0.34 gives 1.02, index 1, and 0.7 gives 2.1, index 2.
    const std::vector<Case> cases = {
        {"easy", 0.0, 10},
        {"easy", 0.99, 10},
        // With two, the second has its chance too.
        {"medium", 0.0, 20},
        {"medium", 0.49, 20},
        {"medium", 0.5, 21},
        {"medium", 0.99, 21},
        {"three", 0.33, 30},
        {"three", 0.34, 31},
        {"three", 0.7, 32},
        {"hard", 0.5, -1},
    };
    for (const auto& c : cases) {
        // A new source with a single scripted draw is installed for each case, so a pick cannot
        // use a value left from the case before.
        platform::ScriptedRandom random({c.draw});
        platform::installRandom(&random);
        auto picked = world->getAleaFreeRaceByDifficulty(c.difficulty);
        EXPECT_EQ(picked ? picked->id() : -1, c.expected) << c.difficulty << " with " << c.draw;
    }
}

TEST_F(VOWorldTest, SceneryOfARaceIsItsTierWithTheSharedElements)
{
    // Difficulties are mapped to tiers before elements are matched: medium takes the silver
    // scenery and easy the bronze one. Elements marked "commun" join every tier tested here, and
    // the result keeps the order in which elements were added. The race is passed as a separate
    // object and need not come from the world's list.
    auto medium = race(20, "free", "medium");
    EXPECT_EQ(names(world->getRaceElementsByRace(*medium)), (std::vector<std::string>{"silo", "fir", "hay"}));
    EXPECT_EQ(world->getGradientByRace(*medium), (VOWorld::Gradient{0xff7d10, 0xffd23b}));

    auto tutorial = race(99999, "ftu", "easy");
    EXPECT_EQ(names(world->getRaceElementsByRace(*tutorial)),
              (std::vector<std::string>{"mountain", "tractor", "fir", "hay"}));
    EXPECT_EQ(world->getGradientByRace(*tutorial), (VOWorld::Gradient{0x3efaea, 0xffd23b}));

    // Gold has elements but no sky colours: both black.
    auto gold = race(3, "ranked", "gold");
    EXPECT_EQ(world->getGradientByRace(*gold), (VOWorld::Gradient{0, 0}));

    auto decor = world->getClonedRaceElementsByLayer("decor", *gold);
    // The tier leaves "station", "fir" and "hay", and the layer then drops "hay", which lies on
    // the ground. The next check compares addresses: the element is a new object and not the one
    // the world holds.
    EXPECT_EQ(names(decor), (std::vector<std::string>{"station", "fir"}));
    EXPECT_NE(decor[0].get(), world->raceElements()[3].get());
}

TEST_F(VOWorldTest, UpdateRaceReplacesOnlyAKnownRace)
{
    // Race 1 sits at index 2. The replacement must land in that same slot, and as the very object
    // passed in, since comparing shared pointers compares addresses.
    auto changed = race(1, "ranked", "bronze", 2);
    world->updateRace(changed);
    EXPECT_EQ(world->races()[2], changed);

    std::vector<std::int32_t> before = ids(world->races());
    // An unknown id is ignored and not appended, so the list of ids stays the same.
    world->updateRace(race(777, "ranked", "bronze", 1));
    EXPECT_EQ(ids(world->races()), before);
}

TEST_F(VOWorldTest, ACloneAnswersLikeItsWorldWithoutDecor)
{
    // The win is recorded before cloning, so the clone's next ranked race, 1 and not 0, proves
    // that progress is copied along.
    win(0);
    auto copy = world->cloneAsVOWorld();
    EXPECT_EQ(copy->id(), 0);
    EXPECT_TRUE(copy->raceElements().empty());
    EXPECT_EQ(copy->getNextRankedRace()->id(), 1);
    // Sky colours survive the cloning although the elements do not.
    EXPECT_EQ(copy->getGradientByRace(*race(0, "ranked", "bronze")), (VOWorld::Gradient{0x3efaea, 0xffd23b}));
    // Its races are its own.
    copy->races()[1]->setWin(0);
    EXPECT_EQ(world->races()[1]->win(), 1);
}

TEST(VOWorldsTest, GivesTheWorldItselfOrAClone)
{
    VOWorlds worlds;
    auto zero = std::make_shared<VOWorld>(0);
    zero->addRaceElement(element("fir", "commun", "decor"));
    worlds.addWorld(zero);
    worlds.addWorld(std::make_shared<VOWorld>(1));

    EXPECT_EQ(worlds.getWorldById(0), zero);
    EXPECT_EQ(worlds.getWorldById(2), nullptr);
    // Unlike the plain lookup, which returns the stored pointer, this gives a new world without
    // elements. Both return null for an unknown id, so callers have to check.
    auto copy = worlds.getClonedWorldById(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, zero);
    EXPECT_TRUE(copy->raceElements().empty());
    EXPECT_EQ(worlds.getClonedWorldById(2), nullptr);

    // Cloning the whole set keeps the number and the order of the worlds, but its first entry is a
    // new object.
    auto all = worlds.cloneAsVOWorlds();
    ASSERT_EQ(all->worlds().size(), 2u);
    EXPECT_NE(all->worlds()[0], zero);
    EXPECT_EQ(all->worlds()[1]->id(), 1);
}

} // namespace
