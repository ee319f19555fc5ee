/*
 * Exercises the races model over the fixture's SQL storage: reading its records from XML,
 * selecting and counting them, saving them and exchanging their cloud form. Each test starts with
 * a model whose table has been built but holds no rows. Results enter through play(), which
 * changes a clone and hands it to update(), so the counters, events and rows checked are those
 * that follow an update. Further models come from makeRaces() and share the same storage, bus and
 * players, which lets a test write with one model and read with another.
 */
#include "models/ModelRaces.hpp"

#include "controllers/events/EventRace.hpp"
#include "support/models/RaceData.hpp"
#include "support/models/RaceModelsFixture.hpp"
#include "models/ModelPlayers.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class ModelRacesTest : public RaceModelsFixture {
protected:
    void SetUp() override
    {
        RaceModelsFixture::SetUp();
        // Both registrations are arguments, so they are complete before makePlayers runs, though
        // C++ leaves the order between the two open.
        players = makePlayers(Catalogues(registerXML("lamb", kLambXML)), registerXML("players", kPlayersXML));
        // Must come before makeRaces(), which looks the file up under the key "races".
        registerXML("races", kRacesXML);
        races = makeRaces();
        // Creates the table that saveDB() writes and stored() reads. Models made later by
        // makeRaces() skip this step because they find the table in the same database.
        races->buildDB();
    }

    // A races model as start-up makes it, on the fixture's database.
    std::shared_ptr<ModelRaces> makeRaces()
    {
        auto model = std::make_shared<ModelRaces>();
        model->setStorage(_storage);
        model->setEventDispatcher(bus);
        // The players go in before the file is read, since the races carry copies of them as
        // opponents.
        model->setModelPlayers(players);
        model->createByXML(XMLManager::CONFIGS["races"]);
        return model;
    }

    // Plays race `id` on a clone and hands it back, as the finish command does.
    void play(std::int32_t id, int win, int lose = 0, int draw = 0)
    {
        // The second argument asks for a clone, so the live record stays as it was until update()
        // takes the new counters. They are added to what the clone holds, so plays pile up:
        // play(0, 0, 1) and then play(0, 1) leave race 0 with one win and one loss.
        auto race = races->getRaceById(id, true);
        race->setWin(race->win() + win);
        race->setLose(race->lose() + lose);
        race->setDraw(race->draw() + draw);
        races->update(race);
    }

    std::string stored()
    {
        // Sorting by id makes the text comparable, and ts is left out because it follows the
        // clock. An empty table gives "[]".
        return platform::toJson(platform::Value(rows("SELECT id,win,lose,draw FROM races ORDER BY id")));
    }

    std::shared_ptr<ModelPlayers> players;
    std::shared_ptr<ModelRaces> races;
};

TEST_F(ModelRacesTest, ReadsTheRacesFileWithCopiesOfTheirOpponents)
{
    // The eight are the seven races of world 0 and race 20 of world 1, as the selections in the
    // next test show.
    ASSERT_EQ(races->races().size(), 8u);
    auto race = races->getRaceById(0);
    EXPECT_EQ(race->type(), "ranked");
    EXPECT_EQ(race->difficultyType(), "bronze");
    EXPECT_EQ(race->difficulty(), 20);
    EXPECT_EQ(race->rewardSoftWinner(), 100);
    EXPECT_EQ(race->rewardHardWinner(), 2);
    EXPECT_EQ(race->rewardXPWinner(), 5);
    EXPECT_EQ(race->rewardSoftLoser(), 15);
    EXPECT_EQ(race->rewardHardLoser(), 1);
    EXPECT_EQ(race->rewardXPLoser(), 3);
    EXPECT_EQ(race->ticketCost(), 1);
    EXPECT_EQ(race->win() + race->lose() + race->draw(), 0);
    ASSERT_NE(race->opponent(), nullptr);
    EXPECT_EQ(race->opponent()->id(), 0);
    // The copy is deep: neither the opponent nor its animal is the object that the players model
    // holds.
    EXPECT_NE(race->opponent(), players->getPlayerById(0));
    EXPECT_NE(race->opponent()->animal(), players->getPlayerById(0)->animal());

    // The index is the place in the list, not the id: the list starts 99999, 0, 1, so id 1 stands
    // at index 2. An unknown id gives -1 here and a null record from getRaceById().
    EXPECT_EQ(races->getRaceIndexById(1), 2);
    EXPECT_EQ(races->getRaceIndexById(404), -1);
    EXPECT_EQ(races->getRaceById(404), nullptr);
    EXPECT_NE(races->getRaceById(0, true), race);

    // A race whose opponent is unknown is kept without one, and said so.
    EXPECT_EQ(races->getRaceById(20)->opponent(), nullptr);
    EXPECT_TRUE(log->saw("race 20"));
}

TEST_F(ModelRacesTest, SelectsByConditionWithTheSecondArgumentPassedOn)
{
    // Keeps the order of the list, so the expectations below also fix the order: 99999 comes first
    // because it stands first, not because of its number.
    auto ids = [](const ModelRaces::Races& list) {
        std::vector<std::int32_t> out;
        for (const auto& r : list)
            out.push_back(r->id());
        return out;
    };
    // World 0 is passed to the predicate: only a null argument is left out.
    EXPECT_EQ(ids(races->getRacesByCond(ModelRaces::ifWorld, 0)),
              (std::vector<std::int32_t>{99999, 0, 1, 2, 3, 10, 11}));
    EXPECT_EQ(ids(races->getRacesByCond(ModelRaces::ifType, "free")), (std::vector<std::int32_t>{10, 11}));
    EXPECT_EQ(ids(races->getRacesByCond(ModelRaces::ifDifficultyType, "bronze")),
              (std::vector<std::int32_t>{0, 1, 20}));
    EXPECT_EQ(ids(races->getRacesByCond(ModelRaces::ifDifficulty, 30)), (std::vector<std::int32_t>{1}));
    auto clones = races->getClonedRacesByCond(ModelRaces::ifWorld, 1);
    ASSERT_EQ(clones.size(), 1u);
    // The selection is by the same condition, but the record is a copy of the one the model holds.
    EXPECT_NE(clones[0], races->getRaceById(20));
}

TEST_F(ModelRacesTest, CountsFollowWinsLossesAndDraws)
{
    // Only this event type is recorded, so the seven plays below must give exactly seven events.
    listen({EventRace::RACE_UPDATED});
    play(99999, 1);
    play(0, 0, 1);
    play(0, 1);
    play(1, 0, 0, 2);
    play(2, 1);
    play(10, 0, 1);
    play(11, 2);

    // Races with at least one win: 99999, 0, 2 and 11. Race 11 was won twice and still counts
    // once.
    EXPECT_EQ(races->getCountUniqueRacesWin(), 4); // the tutorial race counts
    // Only races 0 and 2; the win in 99999 does not count as a ranked one.
    EXPECT_EQ(races->getCountUniqueRacesRankedWin(), 2);
    // Race 0 alone, since race 1 was only drawn.
    EXPECT_EQ(races->getCountUniqueRacesWinByType("ranked", "bronze"), 1);
    EXPECT_EQ(races->getCountUniqueRacesWinByType("free", "hard"), 1);
    // Here every result counts, whatever its kind: 1 for race 99999, 2 each for races 0, 1 and 11,
    // and 1 each for races 2 and 10, which makes 9.
    EXPECT_EQ(races->getCountRacesPlaying(), 9);
    EXPECT_EQ(races->getCountRacesPlayingByType("free"), 3);
    // Two plays of race 0 and two draws of race 1.
    EXPECT_EQ(races->getCountRacesPlayingByType("ranked", "bronze"), 4);
    EXPECT_EQ(races->getCountRacesPlayingByType("ranked", "gold"), 0);

    // The pushed numbers add up to 8, one less than the 9 plays, because the tutorial race belongs
    // to none of these four groups.
    EXPECT_EQ(pushed("bronzeRaces"), 4);
    EXPECT_EQ(pushed("silverRaces"), 1);
    EXPECT_EQ(pushed("goldRaces"), 0);
    EXPECT_EQ(pushed("freeRaces"), 3);

    ASSERT_EQ(events.size(), 7u);
    auto last = std::static_pointer_cast<EventRace>(events.back())->race();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id(), 11);
    EXPECT_EQ(last->win(), 2);
    // The event carries a copy, so a listener that keeps it does not hold the live record.
    EXPECT_NE(last, races->getRaceById(11));
}

TEST_F(ModelRacesTest, SavesPlayedRacesOnceAndOnlyWhenTheyChange)
{
    races->saveDB();
    // A race without any result gets no row.
    EXPECT_EQ(stored(), "[]");

    play(0, 0, 1);
    races->saveDB();
    play(0, 1);
    races->saveDB();
    // The second save updated the row of the first, so both results stand in one row.
    EXPECT_EQ(stored(), R"([{"id":0,"win":1,"lose":1,"draw":0}])");

    auto ts = rows("SELECT ts FROM races")[0].get("ts").asInt();
    _clock.advance(60);
    races->saveDB();
    // The clock has moved on, so an unneeded write would show as a newer stamp.
    EXPECT_EQ(rows("SELECT ts FROM races")[0].get("ts").asInt(), ts);
    play(1, 0, 0, 1);
    races->saveDB();
    // The row written now has the moved clock in its stamp, 60 seconds after the first save.
    EXPECT_EQ(rows("SELECT ts FROM races WHERE id=1")[0].get("ts").asInt(), ts + 60);
}

TEST_F(ModelRacesTest, CountersSurviveARestart)
{
    play(0, 1, 1);
    play(11, 0, 0, 3);
    races->saveDB();
    // Written straight into the table for an id that the XML does not have. If its five wins were
    // taken in, the total below would be 10 and not 5.
    rows("INSERT INTO races(id,win,lose,draw,ts) VALUES (777,5,0,0,1)");

    reopen();
    // A new model starts from the XML alone, so the counters checked next can only have come from
    // the rows.
    auto next = makeRaces();
    next->pullDB();
    EXPECT_EQ(next->getRaceById(0)->win(), 1);
    EXPECT_EQ(next->getRaceById(0)->lose(), 1);
    EXPECT_EQ(next->getRaceById(11)->draw(), 3);
    EXPECT_EQ(next->getCountRacesPlaying(), 5);
    // The row of a race the file no longer has is ignored, and the cloud form is what was read.
    EXPECT_EQ(next->getCloudData().size(), 2u);

    // Nothing changed since the pull, so nothing is written.
    _clock.advance(10);
    next->saveDB();
    // A rewritten row would carry a stamp later than kNow, as the clock was moved 10 seconds on.
    EXPECT_EQ(rows("SELECT id FROM races WHERE ts > " + std::to_string(kNow)).size(), 0u);
}

TEST_F(ModelRacesTest, CloudFormAppliesToAFreshGame)
{
    EXPECT_EQ(races->getCloudData().size(), 0u);
    play(0, 2);
    play(10, 0, 1);
    // The cloud form follows the saved rows, so the plays have to be saved before it is read.
    races->saveDB();
    platform::Value cloud = races->getCloudData();
    ASSERT_EQ(cloud.size(), 2u);

    auto other = makeRaces();
    other->setCloudData(cloud);
    EXPECT_EQ(other->getRaceById(0)->win(), 2);
    EXPECT_EQ(other->getRaceById(10)->lose(), 1);
    // The table waits for the next save, which empties it and writes every played race.
    EXPECT_EQ(other->getCloudData().size(), 0u);
    other->saveDB();
    // The rows now come from the second model, and equal the first model's because the counters
    // passed through the cloud list unchanged.
    EXPECT_EQ(stored(), R"([{"id":0,"win":2,"lose":0,"draw":0},{"id":10,"win":0,"lose":1,"draw":0}])");

    // An empty list puts every race back to its file state.
    other->setCloudData(platform::Value::array());
    EXPECT_EQ(other->getCountRacesPlaying(), 0);
    EXPECT_EQ(other->getCloudData().size(), 0u);
    // With no race played, the save has only the emptying left to do.
    other->saveDB();
    EXPECT_EQ(stored(), "[]");
}

TEST_F(ModelRacesTest, CloudEntriesCarryOnlyCounters)
{
    // Of the four entries only the one for id 0 names a known race. The null, the unknown id and
    // the string are passed over without stopping the rest, and the reward, cost and opponent of
    // the valid entry must not replace those from the XML.
    auto parsed = platform::parseJson(R"([null, {"id": 404, "win": 3},
        {"id": 0, "win": 1, "rewardSoftWinner": 99999, "ticketCost": 0, "opponent": {"id": 9}}, "junk"])");
    ASSERT_TRUE(parsed.ok());
    races->setCloudData(parsed.value());
    auto race = races->getRaceById(0);
    EXPECT_EQ(race->win(), 1);
    EXPECT_EQ(race->rewardSoftWinner(), 100);
    EXPECT_EQ(race->ticketCost(), 1);
    ASSERT_NE(race->opponent(), nullptr);
    EXPECT_EQ(race->opponent()->id(), 0);
    EXPECT_NE(race->opponent()->animal(), nullptr);
    // Just the one win of race 0; the three wins sent for id 404 count nowhere.
    EXPECT_EQ(races->getCountRacesPlaying(), 1);

    // No list at all leaves the defaults.
    races->setCloudData(nullptr);
    EXPECT_EQ(races->getCountRacesPlaying(), 0);
}

} // namespace
} // namespace bramble::test
