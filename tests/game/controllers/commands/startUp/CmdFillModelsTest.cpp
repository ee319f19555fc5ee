/*
 * Runs the step that fills the game models and checks what the models hold and which event
 * follows. A test decides what data exists by putting parsed documents into XMLManager::CONFIGS
 * before it runs the step. The models are singletons of the fixture's injector, so the assertions
 * look at the very instances that the step filled. One test supplies levels, two animal documents
 * and a translation, the other supplies nothing, and both must end by asking for the sounds.
 */
#include "controllers/commands/startUp/CmdFillModels.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "support/models/AnimalsData.hpp"
#include "support/models/LevelsData.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/MoFile.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class CmdFillModelsTest : public StartUpFixture {
protected:
    void SetUp() override
    {
        StartUpFixture::SetUp();
        injector->mapSingleton<ModelLevels>();
        injector->mapSingleton<ModelAnimalsItems>();
        injector->mapSingleton<ModelAnimals>();
        injector->mapSingleton<ModelSponsors>();
        injector->mapSingleton<ModelPlayers>();
        injector->mapSingleton<ModelRaces>();
        injector->mapSingleton<ModelWorlds>();
        injector->mapSingleton<ModelFTU>();
        injector->mapSingleton<ModelUser>();
        // Timing starts under the step's own name before the step runs; the first test later
        // passes the same name to expectMarks.
        ProcessTime::start("CMD_FILL_MODELS");
    }
    static void document(const char* id, const char* xml)
    {
        // Assigning by id replaces a document already stored under that id, so the last call for
        // an id wins.
        XMLManager::CONFIGS[id] = platform::xml::XmlDocument::parse(xml).value();
    }
};

TEST_F(CmdFillModelsTest, FillsTheCataloguesInOrderAndMakesThePlayerRecord)
{
    document("levels", kLevelsXml);
    document("lamb", kLambXml);
    document("sheep", kSheepXml);
    // The translation has to be installed before the step runs, because the animal's name is
    // expected to read "Farmer" and not its key TYPE_FARMER.
    platform::text::Translations::install(
        platform::text::MoCatalogue::parse(testing_support::moFile({{"TYPE_FARMER", "Farmer"}})).value());

    run<CmdFillModels>(EventStartUp::CMD_FILL_MODELS);

    EXPECT_FALSE(injector->getInstance<ModelLevels>()->levels().empty());
    const auto& animals = injector->getInstance<ModelAnimals>()->animals();
    ASSERT_FALSE(animals.empty());
    auto farmer = injector->getInstance<ModelAnimals>()->getAnimalById(0);
    ASSERT_NE(farmer, nullptr);
    EXPECT_EQ(farmer->name(), "Farmer") << "the display name comes from the catalogue of the step before";
    EXPECT_NE(injector->getInstance<ModelAnimalsItems>()->getAnimalItemById(10), nullptr);
    auto user = injector->getInstance<ModelUser>()->user();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->level().has_value()) << "the level comes from the levels filled first";
    EXPECT_EQ(user->level()->id(), injector->getInstance<ModelLevels>()->getLevelByXp(user->xp())->id());

    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_SOUNDS});
    expectMarks("CMD_FILL_MODELS", "CMD_LOAD_SOUNDS");
    // A repeated request must not hand on again: the count stays at 1.
    send(EventStartUp::CMD_FILL_MODELS);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_SOUNDS), 1u);
}

TEST_F(CmdFillModelsTest, DataFilesThatDidNotLoadLeaveTheirModelsEmptyAndTheStepGoesOn)
{
    run<CmdFillModels>(EventStartUp::CMD_FILL_MODELS);
    // These are all the ids the step looks for here. The first test provides only levels, lamb and
    // sheep, so it too passes through this path for the other five.
    for (const char* id : {"levels", "lamb", "sheep", "sponsors", "players", "races", "worlds", "ftu"})
        EXPECT_GE(logger->count(std::string("w:CmdFillModels :: no data file \"") + id + "\""), 1u) << id;
    EXPECT_TRUE(injector->getInstance<ModelAnimals>()->animals().empty());
    // The player record does not depend on the data files, so it exists even with no levels to
    // place it in.
    EXPECT_NE(injector->getInstance<ModelUser>()->user(), nullptr);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_SOUNDS), 1u);
}

} // namespace
} // namespace bramble::test
