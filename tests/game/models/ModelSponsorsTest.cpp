/*
 * Exercises the sponsor model together with a race model and a database: reading the XML,
 * unlocking, updating, saving, pulling and exchanging cloud records. The fixture creates the races
 * first, because availability is worked out from races won, then the sponsors and their table, and
 * starts listening for events last. The tests change clones, hand them back through unlock or
 * update, and then look at the live record, the recorded events and the stored rows. A second
 * model on the same storage plays the part of a later launch.
 */
#include "models/ModelSponsors.hpp"

#include "controllers/events/EventSponsor.hpp"
#include "support/models/RaceData.hpp"
#include "support/models/RaceModelsFixture.hpp"
#include "support/models/Racers.hpp"
#include "models/ModelRaces.hpp"
#include "models/vos/VORaceResult.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// The races value is the number of distinct wins a sponsor needs: with no win just sponsor 2 is
// available, with one win 0 and 2, with two wins the three of them. World 0 has two sponsors and
// world 1 has one, which the filters by world rely on.
constexpr const char* kSponsorsXML = R"(<root><sponsors>
  <sponsor id="0" world="0" trackId="0" skinId="4" points="2" quantity="1" races="1" layer="background"/>
  <sponsor id="1" world="0" trackId="1" skinId="1" points="5" quantity="3" races="2" layer="background"/>
  <sponsor id="2" world="1" trackId="2" skinId="2" points="15" quantity="5" races="0" layer="ground"/>
  <!-- <sponsor id="6" world="0" trackId="6" skinId="6" points="25" quantity="8" races="37" layer="ground"/> -->
</sponsors></root>)";

class ModelSponsorsTest : public RaceModelsFixture {
protected:
    void SetUp() override
    {
        RaceModelsFixture::SetUp();
        registerXML("sponsors", kSponsorsXML);
        races = std::make_shared<ModelRaces>();
        races->setModelPlayers(
            makePlayers(Catalogues(registerXML("lamb", kLambXML)), registerXML("players", kPlayersXML)));
        races->createByXML(registerXML("races", kRacesXML));
        // The sponsors are made from the registered XML and the race model, so both have to be in
        // place before this call.
        sponsors = makeSponsors();
        sponsors->buildDB();
        // Listening begins after the setup, so that events holds what the test itself triggers.
        listen({EventSponsor::UPDATED, EventSponsor::UNLOCKED});
    }

    // Builds a model from whatever XML is registered under "sponsors" at the time of the call, so
    // a test can register another text first. The models share one storage and one race model but
    // have their own records.
    std::shared_ptr<ModelSponsors> makeSponsors()
    {
        auto model = std::make_shared<ModelSponsors>();
        model->setStorage(_storage);
        model->setEventDispatcher(bus);
        model->setModelRaces(races);
        model->createByXML(XMLManager::CONFIGS["sponsors"]);
        return model;
    }

    // Raises the win count by one and stores the race through the model. The sponsors do not
    // notice: updateAvailable has to follow before their availability reflects the win.
    void win(std::int32_t raceId)
    {
        auto race = races->getRaceById(raceId, true);
        race->setWin(race->win() + 1);
        races->update(race);
    }

    std::shared_ptr<VOFriend> helper(std::string first, std::string last)
    {
        auto vo = std::make_shared<VOFriend>();
        // The id is built from first before first is moved from; the other order could read an
        // emptied string.
        vo->setFbuid("fb-" + first);
        vo->setFName(std::move(first));
        vo->setLName(std::move(last));
        vo->setWorlds({0});
        return vo;
    }

    // Keeps the order of dispatch, so one comparison checks the number, kinds and order of events.
    std::vector<std::string> eventTypes() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e->type());
        return out;
    }

    // Leaves out ts, which depends on the clock, and sorts by id so that the whole table can be
    // compared as one text.
    std::string stored()
    {
        return platform::toJson(
            platform::Value(rows("SELECT id,friends,available,unlocked FROM sponsors ORDER BY id")));
    }

    std::shared_ptr<ModelRaces> races;
    std::shared_ptr<ModelSponsors> sponsors;
};

TEST_F(ModelSponsorsTest, ReadsTheFileAndCountsDistinctRacesWonForAvailability)
{
    ASSERT_EQ(sponsors->sponsors().size(), 3u); // the commented-out sponsor is not read
    auto first = sponsors->getSponsorById(0);
    EXPECT_EQ(first->skinId(), 4);
    EXPECT_EQ(first->points(), 2);
    EXPECT_EQ(first->quantity(), 1);
    EXPECT_EQ(first->races(), 1);
    EXPECT_EQ(sponsors->getSponsorById(2)->layer(), "ground");
    EXPECT_EQ(sponsors->getSponsorIndexById(2), 2);
    EXPECT_EQ(sponsors->getSponsorById(6), nullptr);

    auto available = [&] {
        std::vector<bool> out;
        for (const auto& vo : sponsors->sponsors())
            out.push_back(vo->available());
        return out;
    };
    // No race is won yet, so just the threshold of 0 is met.
    EXPECT_EQ(available(), (std::vector<bool>{false, false, true}));
    // The tutorial race counts like any other; winning it again does not count twice.
    win(99999);
    win(99999);
    EXPECT_EQ(available(), (std::vector<bool>{false, false, true})) << "recomputed only on request";
    sponsors->updateAvailable();
    // Race 99999 was won twice but gives one distinct win: enough for sponsor 0, which needs 1,
    // and too few for sponsor 1, which needs 2.
    EXPECT_EQ(available(), (std::vector<bool>{true, false, true}));
    // The second distinct race meets the threshold of sponsor 1.
    win(10);
    sponsors->updateAvailable();
    EXPECT_EQ(available(), (std::vector<bool>{true, true, true}));
}

TEST_F(ModelSponsorsTest, SponsorsAtTheTopOfTheDataRangeAddTheirFullPointsToARace)
{
    registerXML("sponsors", R"(<root><sponsors>
      <sponsor id="0" world="0" trackId="0" skinId="4" points="2147483647" quantity="1" races="0" layer="ground"/>
      <sponsor id="1" world="0" trackId="1" skinId="1" points="2147483647" quantity="1" races="0" layer="ground"/>
    </sponsors></root>)");
    auto model = makeSponsors();
    for (std::int32_t id : {0, 1})
        model->unlock(model->getSponsorById(id));
    EXPECT_EQ(model->getSponsorById(0)->points(), INT32_MAX);

    // As the launch builds the player's racer: a copy of the world's unlocked sponsors.
    auto user = userRacer(exactAnimal({100, 100, 100, 100}), model->getClonedUnlockedSponsorsByWorld(0));
    auto opponent = userRacer(exactAnimal({100, 100, 100, 100}));
    const VORaceResult race(user, opponent, 0);
    // One factor is widened before multiplying, because 2 * 2147483647 = 4294967294 does not fit
    // in a 32-bit int.
    constexpr std::int64_t kBoth = 2 * static_cast<std::int64_t>(INT32_MAX);
    EXPECT_EQ(race.getAllSponsorsPoints(), kBoth);
    // A lower bound: the animal's four values of 100 give 400 on top of the sponsors' points.
    EXPECT_GE(race.totalScorePlayer1(), kBoth + 400);
    EXPECT_EQ(race.getPlayerScoreAtRound(1, 3) + race.getSponsorsPointsByRound(3), race.totalScorePlayer1());
    // Both racers have the same animal, so the sponsors tip the result.
    EXPECT_TRUE(race.win());
}

TEST_F(ModelSponsorsTest, UnlockingTwiceStoresOnceAndAnnouncesBothTimes)
{
    auto copy = sponsors->getClonedSponsors()[0];
    sponsors->unlock(copy);
    // The same pointer, not just an equal record: the clone handed in has replaced the live
    // sponsor, so whoever keeps it holds live state.
    EXPECT_EQ(sponsors->getSponsorById(0), copy);
    EXPECT_TRUE(sponsors->getSponsorById(0)->unlocked());
    EXPECT_EQ(pushed("unlockedSponsors"), 1);
    EXPECT_EQ(sponsors->getCountSponsorsUnlocked(), 1);

    // This time the live, already unlocked record goes in. The count of stored entries stays at
    // one, while a second event still goes out.
    sponsors->unlock(sponsors->getSponsorById(0));
    EXPECT_EQ(sets("unlockedSponsors").size(), 1u);
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{"EventSponsor.UNLOCKED", "EventSponsor.UNLOCKED"}));
    auto announced = std::static_pointer_cast<EventSponsor>(events.back())->sponsor();
    ASSERT_NE(announced, nullptr);
    EXPECT_TRUE(announced->unlocked());
    // Listeners receive a separate object, so changing it does not alter the live sponsor.
    EXPECT_NE(announced, sponsors->getSponsorById(0));

    auto unlocked = sponsors->getClonedUnlockedSponsorsByWorld(0);
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]->id(), 0);
    EXPECT_NE(unlocked[0], sponsors->getSponsorById(0));
    EXPECT_TRUE(sponsors->getClonedUnlockedSponsorsByWorld(1).empty());
    EXPECT_EQ(sponsors->getSponsorsByCond(ModelSponsors::ifUnlocked).size(), 1u);
    EXPECT_EQ(sponsors->getClonedSponsorsByCond(ModelSponsors::ifWorld, 0).size(), 2u);
}

TEST_F(ModelSponsorsTest, UpdateStoresTheRecordAndAnnouncesACopy)
{
    auto copy = sponsors->getClonedSponsors()[1];
    copy->setFriends({helper("Ann", "Lee")});
    sponsors->update(copy);
    EXPECT_EQ(sponsors->getSponsorById(1), copy);
    EXPECT_EQ(sets("unlockedSponsors").size(), 1u);
    // The friends change but the lock does not, so no UNLOCKED event accompanies this one.
    ASSERT_EQ(eventTypes(), (std::vector<std::string>{"EventSponsor.UPDATED"}));
    auto announced = std::static_pointer_cast<EventSponsor>(events[0])->sponsor();
    EXPECT_NE(announced, copy);
    EXPECT_EQ(announced->friends().size(), 1u);
    // The file defaults are untouched.
    EXPECT_TRUE(sponsors->getClonedSponsorsDefault()[1]->friends().empty());
}

TEST_F(ModelSponsorsTest, SavesOnlySponsorsWorthWritingAndReadsThemBack)
{
    sponsors->saveDB();
    // Sponsor 2 is available from the start; the others are locked, unavailable and friendless.
    EXPECT_EQ(stored(), R"([{"id":2,"friends":"[]","available":1,"unlocked":0}])");

    auto copy = sponsors->getClonedSponsors()[0];
    // The quotes, comma and brackets would break SQL or JSON text if put in unescaped; they have
    // to come back unchanged.
    copy->setFriends({helper("O'Brien", "\"Jo\"), (x")});
    sponsors->unlock(copy);
    sponsors->saveDB();
    // Sponsor 0 is now unlocked and joins sponsor 2; sponsor 1 still has nothing worth a row.
    EXPECT_EQ(rows("SELECT id FROM sponsors").size(), 2u);

    auto ts = rows("SELECT ts FROM sponsors WHERE id=0")[0].get("ts").asInt();
    // With the clock moved on, a needless rewrite of the unchanged row would show as a later ts.
    _clock.advance(30);
    sponsors->saveDB();
    EXPECT_EQ(rows("SELECT ts FROM sponsors WHERE id=0")[0].get("ts").asInt(), ts);

    reopen();
    // The new model starts from the XML, so the unlocked state and the friend found below can come
    // only from the stored rows.
    auto next = makeSponsors();
    next->pullDB();
    auto back = next->getSponsorById(0);
    EXPECT_TRUE(back->unlocked());
    ASSERT_EQ(back->friends().size(), 1u);
    EXPECT_EQ(back->friends()[0]->fName(), "O'Brien");
    EXPECT_EQ(back->friends()[0]->lName(), "\"Jo\"), (x");
    EXPECT_EQ(back->friends()[0]->worlds(), (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(next->getSponsorById(1)->unlocked());
    // The pull fills the cloud form too, without a save.
    EXPECT_EQ(next->getCloudData().size(), 2u);
}

TEST_F(ModelSponsorsTest, AStoredFriendListThatIsNoJSONIsLeftOutWithAWarning)
{
    // The row claims availability although sponsor 1 needs two wins and there are none, and its
    // friends text does not parse. The unlocked flag must still be taken over.
    rows("INSERT INTO sponsors(id,friends,available,unlocked,ts) VALUES (1,'[{broken',1,1,5)");
    sponsors->pullDB();
    auto vo = sponsors->getSponsorById(1);
    EXPECT_TRUE(vo->unlocked());
    EXPECT_TRUE(vo->friends().empty());
    // Availability is the races' to say, whatever the row held.
    EXPECT_FALSE(vo->available());
    EXPECT_TRUE(log->saw("friends"));
}

TEST_F(ModelSponsorsTest, CloudRecordsReplaceTheWholeState)
{
    auto copy = sponsors->getClonedSponsors()[0];
    copy->setFriends({helper("Ann", "Lee")});
    sponsors->unlock(copy);
    sponsors->saveDB();
    platform::Value cloud = sponsors->getCloudData();
    // Sponsor 0 is unlocked and sponsor 2 available, so these two have records.
    ASSERT_EQ(cloud.size(), 2u);

    // Back to the file: an empty table and every sponsor locked without friends.
    sponsors->setCloudData(nullptr);
    EXPECT_EQ(sponsors->getCountSponsorsUnlocked(), 0);
    EXPECT_TRUE(sponsors->getSponsorById(0)->friends().empty());
    EXPECT_EQ(sponsors->getCloudData().size(), 0u);

    // A record for a sponsor the file does not hold and a null entry are ignored.
    cloud.push(platform::Value::object({{"id", 6}, {"unlocked", true}}));
    cloud.push(nullptr);
    sponsors->setCloudData(cloud);
    EXPECT_EQ(sponsors->getCountSponsorsUnlocked(), 1);
    EXPECT_EQ(sponsors->getSponsorById(0)->friends()[0]->fName(), "Ann");
    EXPECT_EQ(sponsors->getSponsorById(6), nullptr);
    sponsors->saveDB();
    // Rows 0 and 2 are back, and the ignored id 6 has left none.
    EXPECT_EQ(rows("SELECT id FROM sponsors").size(), 2u);
}

} // namespace
} // namespace bramble::test
