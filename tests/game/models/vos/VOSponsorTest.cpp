/*
 * Checks a sponsor's star rating, its reading of flags and friends, its plain form, its copies and
 * its translation keys. A sponsor has two parts: the plain form carries id, friends and the two
 * flags, while points, races, layer and the like come from setters and must survive a fill. Names
 * are looked up in a catalogue shared by the whole process, so the fixture clears it after each
 * test.
 */
#include "models/vos/VOSponsor.hpp"

#include "support/models/RecordFixture.hpp"
#include "models/vos/VOFriend.hpp"
#include "platform/core/Json.hpp"
#include "platform/text/Translations.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>

using bramble::VOFriend;
using bramble::VOSponsor;
using platform::Value;

namespace {

class VOSponsorTest : public bramble::test::RecordFixture {
protected:
    void TearDown() override
    {
        // An installed catalogue would outlive its test and make a later one get "Hay & Co" where
        // it expects the bare key.
        platform::text::Translations::clear();
        RecordFixture::TearDown();
    }
};

// Leaves aid and the last name unset; they show up as empty texts in the plain form.
std::shared_ptr<VOFriend> helper(const char* fbuid, const char* name)
{
    auto f = std::make_shared<VOFriend>();
    f->setFbuid(fbuid);
    f->setFName(name);
    f->setWorlds({0});
    return f;
}

} // namespace

TEST_F(VOSponsorTest, StarsFollowThePointThresholds)
{
    // The rows sit on both sides of the thresholds at 5, 15 and 25: 4 points give 1 star and 5
    // give 2, 14 give 2 and 15 give 3, 24 give 3 and 25 give 4. Negative points still give 1 star.
    const std::pair<int, int> rows[] = {{-5, 1}, {0, 1},  {2, 1},  {4, 1},  {5, 2},
                                        {14, 2}, {15, 3}, {24, 3}, {25, 4}, {100, 4}};
    for (const auto& [points, stars] : rows) {
        VOSponsor s;
        s.setPoints(points);
        EXPECT_EQ(s.stars(), stars) << points << " points";
    }
}

TEST_F(VOSponsorTest, BooleansAreSetByTheIntegerOneAndKeptWhenAbsent)
{
    struct Row {
        Value value;
        bool expected;
    };
    // Just 1, "1" and true switch a flag on. Any other value in the table switches it off, even 2
    // and the text "true", so a value that is present but not recognised does not keep the old
    // state.
    const Row rows[] = {
        {"1", true}, {1, true},      {true, true},   {0, false},      {"0", false},
        {2, false},  {false, false}, {"yes", false}, {"true", false}, {Value::array(), false}};
    for (const Row& r : rows) {
        for (const char* key : {"available", "unlocked"}) {
            VOSponsor s;
            // Starts from the opposite of the expected value, so a fill that did nothing would
            // fail.
            s.setAvailable(!r.expected);
            s.setUnlocked(!r.expected);
            s.setObject(Value::object({{key, r.value}}));
            const bool read = std::string(key) == "available" ? s.available() : s.unlocked();
            EXPECT_EQ(read, r.expected) << key << " " << platform::toJson(r.value);
        }
    }
    // A missing key and an explicit null both count as absent and keep the flag, in contrast to 0
    // or an empty list, which clear it.
    for (const Value& absent :
         {Value::object(), Value::object({{"available", nullptr}, {"unlocked", nullptr}})}) {
        VOSponsor s;
        s.setAvailable(true);
        s.setUnlocked(true);
        s.setObject(absent);
        EXPECT_TRUE(s.available());
        EXPECT_TRUE(s.unlocked());
    }
}

TEST_F(VOSponsorTest, PlainFormHoldsOnlyThePlayersPart)
{
    VOSponsor s;
    s.setId(1);
    s.setWorld(0);
    s.setTrackId(1);
    s.setSkinId(1);
    s.setPoints(5);
    s.setQuantity(3);
    s.setRaces(5);
    s.setLayer("background");
    s.setFriends({helper("1001", "Ana")});
    s.setAvailable(true);
    const Value expected =
        Value::object({{"id", 1},
                       {"friends", Value::array({Value::object({{"aid", ""},
                                                                {"fbuid", "1001"},
                                                                {"fName", "Ana"},
                                                                {"lName", ""},
                                                                {"worlds", Value::array({0})}})})},
                       {"available", true},
                       {"unlocked", false}});
    EXPECT_EQ(s.getObject(), expected);

    // Read back over a sponsor of the file: the file's part stays.
    VOSponsor fromFile;
    // Points, races and layer are set before the fill because the plain form has no keys for them;
    // a fill that reset missing fields would lose them.
    fromFile.setId(1);
    fromFile.setPoints(5);
    fromFile.setRaces(5);
    fromFile.setLayer("background");
    fromFile.setObject(expected);
    EXPECT_EQ(fromFile.getObject(), expected);
    EXPECT_EQ(fromFile.points(), 5);
    EXPECT_EQ(fromFile.races(), 5);
    EXPECT_EQ(fromFile.layer(), "background");
    ASSERT_EQ(fromFile.friends().size(), 1u);
    EXPECT_EQ(fromFile.friends()[0]->fbuid(), "1001");
}

TEST_F(VOSponsorTest, FriendsThatAreNoListAreKept)
{
    VOSponsor s;
    s.setFriends({helper("1001", "Ana")});
    // JSON text is not parsed here, unlike the effects of a skill consumable, so the old friend
    // stays. An actual empty list is a valid value and removes the friends.
    s.setObject(Value::object({{"friends", "[{\"fbuid\":\"1\"}]"}}));
    ASSERT_EQ(s.friends().size(), 1u);
    EXPECT_EQ(s.friends()[0]->fbuid(), "1001");
    s.setObject(Value::object({{"friends", Value::array()}}));
    EXPECT_TRUE(s.friends().empty());
}

TEST_F(VOSponsorTest, CloneCopiesAllFieldsAndItsOwnFriends)
{
    VOSponsor s;
    s.setId(5);
    s.setWorld(1);
    s.setTrackId(5);
    s.setSkinId(5);
    s.setPoints(15);
    s.setQuantity(5);
    s.setRaces(31);
    s.setLayer("background");
    s.setFriends({helper("1001", "Ana"), helper("1002", "Bo")});
    s.setAvailable(true);
    s.setUnlocked(true);
    const auto copy = s.cloneSponsor();
    // The plain forms cover id, friends and flags; the remaining fields need the separate checks
    // below.
    EXPECT_EQ(copy->getObject(), s.getObject());
    EXPECT_EQ(copy->world(), 1);
    EXPECT_EQ(copy->trackId(), 5);
    EXPECT_EQ(copy->skinId(), 5);
    EXPECT_EQ(copy->points(), 15);
    EXPECT_EQ(copy->quantity(), 5);
    EXPECT_EQ(copy->races(), 31);
    EXPECT_EQ(copy->layer(), "background");
    ASSERT_EQ(copy->friends().size(), 2u);
    EXPECT_NE(copy->friends()[0], s.friends()[0]);
    // Friends are copied too, not shared: giving the copy's friend a second world leaves the
    // source's friend with one.
    copy->friends()[0]->setWorlds({0, 1});
    EXPECT_EQ(s.friends()[0]->worlds().size(), 1u);
}

TEST_F(VOSponsorTest, RacesToWinAreGuarded)
{
    VOSponsor s;
    // A negative count of races reads as 0.
    s.setRaces(-4);
    EXPECT_EQ(s.races(), 0);
    s.setRaces(41);
    EXPECT_EQ(s.races(), 41);
}

TEST_F(VOSponsorTest, NameAndTextKeysNameWorldAndId)
{
    VOSponsor s;
    s.setWorld(0);
    s.setId(3);
    EXPECT_EQ(s.sponsorNameKey(), "SPONSOR_WORLD0_ID3");
    EXPECT_EQ(s.sponsorTextKey(), "SPONSOR_WORLD0_ID3_TEXT");
    // Without a translation the lookup hands back the key itself, so the name is not empty.
    EXPECT_EQ(s.sponsorName(), "SPONSOR_WORLD0_ID3") << "no catalogue: the key";

    auto catalogue =
        platform::text::MoCatalogue::parse(testing_support::moFile({{"SPONSOR_WORLD0_ID3", "Hay & Co"}}));
    // Stops the test if parsing failed, before value() is taken from the result.
    ASSERT_TRUE(catalogue.ok());
    platform::text::Translations::install(catalogue.value());
    EXPECT_EQ(s.sponsorName(), "Hay & Co");
    // World and id go into the key without padding, so 12 and 40 give WORLD12_ID40.
    s.setWorld(12);
    s.setId(40);
    EXPECT_EQ(s.sponsorNameKey(), "SPONSOR_WORLD12_ID40");
}
