#include "models/ModelPlayers.hpp"

#include "support/models/RaceData.hpp"
#include "support/models/RaceModelsFixture.hpp"
#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// Player 7 takes two colours from the palettes and is dressed in three of the lamb's items.
constexpr const char* kDressedXML = R"(<root><players>
  <player id="7" animalId="0" animalName="Cloud" animalItemsSkinIds="3|-1|4|4" eyesColor="0x123456"
          skinColor="-1" coatColor="-1" bodySize=".8" headSize=".9" noseSize="1.2" comboAvailable="1"/>
  <player id="8" animalId="0" animalName="Odd" skills="1|2|3" bodySize="big" headSize="1" noseSize="1"/>
  <player id="9" animalId="404" animalName="Ghost"/>
</players></root>)";

class ModelPlayersTest : public RaceModelsFixture {
protected:
    std::shared_ptr<ModelPlayers> fill(const char* xml)
    {
        return makePlayers(Catalogues(registerXML("lamb", kLambXML)), registerXML("players", xml));
    }
};

TEST_F(ModelPlayersTest, ReadsOpponentsOnClonesOfTheirCatalogueAnimal)
{
    auto players = fill(kPlayersXML);
    ASSERT_EQ(players->players().size(), 2u);
    auto pip = players->getPlayerById(0);
    EXPECT_EQ(pip->animalName(), "Pip");
    EXPECT_FALSE(pip->comboAvailable());
    EXPECT_EQ(pip->skills(), (std::vector<double>{.083, .087, .08, .083}));
    EXPECT_EQ(pip->animalItemsSkinIds(), (std::vector<std::int32_t>{-1, -1, -1, -1}));
    ASSERT_NE(pip->animal(), nullptr);
    EXPECT_EQ(pip->animal()->name(), "Pip");
    EXPECT_EQ(pip->animal()->coatColor(), 0x778899u);
    EXPECT_EQ(pip->animal()->eyesColor(), 0x112233u);
    EXPECT_TRUE(pip->animal()->purchased());
    EXPECT_TRUE(pip->animal()->adopted());
    EXPECT_TRUE(pip->animal()->equipped());
    // All -1: no items at all, not the catalogue animal's list.
    EXPECT_TRUE(pip->animal()->animalsItems().empty());
    // Ratios of the maxima, cut: 300 x .083 = 24.9.
    EXPECT_EQ(pip->getSkillValue("defense"), 24);

    EXPECT_TRUE(players->getPlayerById(1)->comboAvailable());
    EXPECT_EQ(players->getPlayerIndexById(1), 1);
    EXPECT_EQ(players->getPlayerIndexById(5), -1);
    EXPECT_EQ(players->getPlayerById(5), nullptr);
    auto copy = players->getPlayerById(0, true);
    EXPECT_NE(copy, pip);
    EXPECT_NE(copy->animal(), pip->animal());
    EXPECT_EQ(players->getClonedPlayers().size(), 2u);
}

TEST_F(ModelPlayersTest, PaletteColoursAreDrawnOnceAndItemsDressTheAnimal)
{
    // Coat first (0.5 of four colours: the third), then skin (0.9 of two: the second).
    platform::ScriptedRandom random({0.5, 0.9});
    platform::installRandom(&random);
    auto players = fill(kDressedXML);
    auto cloud = players->getPlayerById(7);
    ASSERT_NE(cloud, nullptr);
    const auto& animal = *cloud->animal();
    EXPECT_EQ(animal.coatColor(), 0xCC0000u);
    EXPECT_EQ(animal.eyesColor(), 0x123456u);
    EXPECT_EQ(animal.skinColor(), 0x002200u);
    EXPECT_DOUBLE_EQ(animal.bodySize(), .8);
    EXPECT_DOUBLE_EQ(animal.headSize(), .9);
    EXPECT_DOUBLE_EQ(animal.noseSize(), 1.2);

    std::vector<std::int32_t> items;
    for (const auto& item : animal.animalsItems()) {
        items.push_back(item->id());
        EXPECT_TRUE(item->purchased() && item->equipped() && item->adopted());
    }
    EXPECT_EQ(items, (std::vector<std::int32_t>{2, 3, 1})); // back, body, head
    // Without ratios it races with its own values, its items included: 30 + 10 % of 300.
    EXPECT_TRUE(cloud->skills().empty());
    EXPECT_EQ(cloud->getSkillValue("attack"), 60);

    // The look stays for the whole run: copies draw nothing.
    platform::ScriptedRandom other({0.0});
    platform::installRandom(&other);
    EXPECT_EQ(players->getPlayerById(7, true)->animal()->coatColor(), 0xCC0000u);
}

TEST_F(ModelPlayersTest, BadRowsAreReportedAndTheRestReads)
{
    auto players = fill(kDressedXML);
    auto odd = players->getPlayerById(8);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->skills().empty());
    EXPECT_TRUE(log->saw("four skill ratios"));
    EXPECT_DOUBLE_EQ(odd->animal()->bodySize(), 1);
    EXPECT_TRUE(log->saw("bodySize"));
    // An opponent without a catalogue animal cannot race: it is left out.
    EXPECT_EQ(players->getPlayerById(9), nullptr);
    EXPECT_TRUE(log->saw("player 9"));
}

} // namespace
} // namespace bramble::test
