/*
 * Tests how ModelWorlds groups the races of ModelRaces into worlds and adds each world's decor. A
 * world holds its own copies of the races, so a result given to the races model reaches the world
 * only after updateRace or updateRaces. The models are built in the order of their needs: players,
 * then races, then worlds. The last test builds the same chain through the injector instead of the
 * setters.
 */
#include "models/ModelWorlds.hpp"

#include "support/models/RaceData.hpp"
#include "support/models/RaceModelsFixture.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "platform/mvc/Injector.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// Decor and gradients are grouped by race type within a world. World 0 has three groups, and
// "commun" serves races of other types too. World 1 has an empty list here but still gets a race,
// since its races come from the races configuration and not from this text.
constexpr const char* kWorldsXML = R"(<root><worlds>
  <world id="0"><races>
    <race type="bronze" gradientMin="0x3efaea" gradientMax="0xffd23b">
      <element uiBuilder="race0_mountain" layer="sky" depth="0" type="bigDecor" max="4"/>
      <element uiBuilder="race0_barn" layer="decor" depth="0" type="bigDecor" max="1"/>
    </race>
    <race type="gold" gradientMin="0x180737" gradientMax="0xec7a1b">
      <element uiBuilder="race0_station" layer="decor" depth="0" type="bigDecor" max="1"/>
    </race>
    <race type="commun" gradientMin="0x3efaea" gradientMax="0xffd23b">
      <element uiBuilder="race0_fir" layer="decor" depth="1" type="tree" max="8"/>
    </race>
  </races></world>
  <world id="1"><races/></world>
</worlds></root>)";

class ModelWorldsTest : public RaceModelsFixture {
protected:
    void SetUp() override
    {
        RaceModelsFixture::SetUp();
        races = std::make_shared<ModelRaces>();
        // The races need the players to find their opponents, so the players are set before the
        // races are read. In the same way the worlds are given the races model before their own
        // configuration is read.
        races->setModelPlayers(
            makePlayers(Catalogues(registerXML("lamb", kLambXML)), registerXML("players", kPlayersXML)));
        races->createByXML(registerXML("races", kRacesXML));
        worlds = std::make_shared<ModelWorlds>();
        worlds->setModelRaces(races);
        worlds->createByXML(registerXML("worlds", kWorldsXML));
    }

    // Keeps the order of the list, so comparing the result checks the order of the races as well
    // as which ones are there.
    static std::vector<std::int32_t> ids(const VOWorld::Races& list)
    {
        std::vector<std::int32_t> out;
        for (const auto& r : list)
            out.push_back(r->id());
        return out;
    }

    std::shared_ptr<ModelRaces> races;
    std::shared_ptr<ModelWorlds> worlds;
};

TEST_F(ModelWorldsTest, WorldsHoldCopiesOfTheirRacesAndTheirDecor)
{
    auto zero = worlds->getWorldById(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(ids(zero->races()), (std::vector<std::int32_t>{99999, 0, 1, 2, 3, 10, 11}));
    // Index 1 is race 0, because race 99999 comes first in the list. Differing pointers show that
    // the world holds a copy.
    EXPECT_NE(zero->races()[1], races->getRaceById(0));
    EXPECT_EQ(ids(worlds->getWorldById(1)->races()), (std::vector<std::int32_t>{20}));
    // An unknown id gives null, not an empty world.
    EXPECT_EQ(worlds->getWorldById(2), nullptr);

    // Two bronze elements, one gold and one common, in the order of the text, which puts the fir
    // at index 3.
    ASSERT_EQ(zero->raceElements().size(), 4u);
    const auto& fir = *zero->raceElements()[3];
    EXPECT_EQ(fir.uiBuilderName(), "race0_fir");
    EXPECT_EQ(fir.raceType(), "commun");
    EXPECT_EQ(fir.layer(), "decor");
    EXPECT_EQ(fir.depth(), 1);
    EXPECT_EQ(fir.type(), "tree");
    EXPECT_EQ(fir.max(), 8);

    auto gold = races->getRaceById(3);
    EXPECT_EQ(zero->getGradientByRace(*gold), (VOWorld::Gradient{0x180737, 0xec7a1b}));
    // Race 11 gets the gold group's station followed by the common fir. The mountain and the barn
    // belong to the bronze group, so they stay out.
    auto hardFree = races->getRaceById(11);
    std::vector<std::string> decor;
    for (const auto& e : zero->getClonedRaceElementsByLayer("decor", *hardFree))
        decor.push_back(e->uiBuilderName());
    EXPECT_EQ(decor, (std::vector<std::string>{"race0_station", "race0_fir"}));

    // The map's copy carries no decor.
    auto copies = worlds->getClonedWorlds();
    EXPECT_TRUE(copies->getWorldById(0)->raceElements().empty());
    EXPECT_TRUE(worlds->getClonedWorldById(0)->raceElements().empty());
}

TEST_F(ModelWorldsTest, AWorldFollowsTheRacesWhenToldTo)
{
    // With true the call hands out a copy; the change counts for the races model only once update
    // has taken it back.
    auto race = races->getRaceById(0, true);
    race->setWin(1);
    races->update(race);
    // Until told, the world lags behind the races model.
    EXPECT_EQ(worlds->getWorldById(0)->getNextRankedRace()->id(), 0);

    worlds->updateRace(race);
    auto zero = worlds->getWorldById(0);
    EXPECT_EQ(zero->getNextRankedRace()->id(), 1);
    // The world stores its own copy of the race it is given, so later changes to the caller's
    // object do not slip in.
    EXPECT_NE(zero->races()[1], race);

    auto other = races->getRaceById(1, true);
    other->setWin(2);
    races->update(other);
    // Refreshes the races of all worlds without being told which one changed. World 1 must still
    // list race 20 exactly once afterwards.
    worlds->updateRaces();
    EXPECT_EQ(worlds->getWorldById(0)->getNextRankedRace()->id(), 2);
    EXPECT_EQ(ids(worlds->getWorldById(1)->races()), (std::vector<std::int32_t>{20}));
}

TEST_F(ModelWorldsTest, TheRaceModelsFindTheirCataloguesThroughTheInjector)
{
    platform::mvc::Injector injector;
    // Only the classes are mapped and no setter is called, so each model has to receive the others
    // from the injector.
    injector.mapSingleton<ModelAnimalsItems>();
    injector.mapSingleton<ModelAnimals>();
    injector.mapSingleton<ModelPlayers>();
    injector.mapSingleton<ModelRaces>();
    injector.mapSingleton<ModelWorlds>();
    injector.mapSingleton<ModelSponsors>();

    // In the order of the start-up step that fills the models.
    injector.getInstance<ModelAnimalsItems>()->createByXML("lamb", XMLManager::CONFIGS["lamb"]);
    injector.getInstance<ModelAnimals>()->createByXML("lamb", XMLManager::CONFIGS["lamb"]);
    injector.getInstance<ModelPlayers>()->createByXML(XMLManager::CONFIGS["players"]);
    injector.getInstance<ModelRaces>()->createByXML(XMLManager::CONFIGS["races"]);
    injector.getInstance<ModelWorlds>()->createByXML(XMLManager::CONFIGS["worlds"]);

    // One chain through the models: the world leads to its race, the race to its opponent and the
    // opponent to its animal. A link that was not injected would break it before the name is
    // reached.
    auto race = injector.getInstance<ModelWorlds>()->getWorldById(0)->getNextRankedRace();
    ASSERT_NE(race, nullptr);
    ASSERT_NE(race->opponent(), nullptr);
    EXPECT_EQ(race->opponent()->animal()->name(), "Pip");

    // The sponsor added below asks for one race in world 0. Race 0 gets its win here through the
    // injector's ModelRaces, so the sponsor can be available only if it looks at that same
    // instance.
    auto won = injector.getInstance<ModelRaces>()->getRaceById(0, true);
    won->setWin(1);
    injector.getInstance<ModelRaces>()->update(won);
    auto sponsors = injector.getInstance<ModelSponsors>();
    sponsors->createByXML(registerXML("sponsors", R"(<root><sponsors>
        <sponsor id="0" world="0" races="1"/></sponsors></root>)"));
    EXPECT_TRUE(sponsors->getSponsorById(0)->available());
}

} // namespace
} // namespace bramble::test
