/*
 * Checks the short text that describes a save when the player has to choose between two copies.
 * The date and time come from the stamp on the envelope, while the level and the races won come
 * from the save inside, so one half can be missing without harming the other. The parts are tested
 * one by one with tables of rows, then joined in the last test. ConflictFixture supplies the three
 * levels, the labels and the time zone, which holds for the whole process and is therefore set
 * before dates are read.
 */
#include "controllers/commands/cloudSave/SaveSummary.hpp"

#include "models/ModelLevels.hpp"
#include "platform/core/Json.hpp"

#include "game/controllers/commands/cloudSave/ConflictFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cloud_test {
namespace {

using bramble::SaveSummary;
using platform::Value;

class SaveSummaryTest : public ConflictFixture {};

TEST_F(SaveSummaryTest, DateAndTimeAreTheStampsLocalTimeInTwoDigitFields)
{
    struct Row {
        const char* zone;
        std::int64_t timestamp;
        const char* date;
        const char* time;
    };
    // These zone names count hours west of UTC, so UTC-2 is two hours east and EST5 five hours
    // west. 1735682400 is 22:00 UTC on 31 December 2024, and two hours more make it midnight on 1
    // January.
    const std::vector<Row> rows = {
        {"UTC-2", 1749107224, "05/06/2025", "09h07m04s"}, // 07:07:04 UTC, two hours east
        {"UTC-2", 1735682400, "01/01/2025", "00h00m00s"}, // midnight of a new year, local only
        {"EST5", 1735689600, "31/12/2024", "19h00m00s"},  // new year in UTC, not yet in New York
        {"UTC", 0, "01/01/1970", "00h00m00s"},            // no stamp: the epoch
        {"UTC", 2214950399, "09/03/2040", "23h59m59s"},   // past 2038: the stamp is not cut to 32 bits
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + std::to_string(row.timestamp));
        useZone(row.zone);
        EXPECT_EQ(SaveSummary::date(row.timestamp), row.date);
        EXPECT_EQ(SaveSummary::time(row.timestamp), row.time);
    }
}

TEST_F(SaveSummaryTest, TheStampIsReadAsAWholeNumberAndAnythingElseIsZero)
{
    struct Row {
        Value envelope;
        std::int64_t seconds;
    };
    // A fraction is cut off and not rounded, so 1749107224.9 does not become 1749107225. Digits in
    // a string are accepted; a word, a missing stamp and a null envelope give 0, which reads as
    // 1970.
    const std::vector<Row> rows = {
        {Value::object({{"timestamp", 1749107224}}), 1749107224},
        {Value::object({{"timestamp", 1749107224.9}}), 1749107224},
        {Value::object({{"timestamp", "1749107224"}}), 1749107224},
        {Value::object({{"timestamp", "soon"}}), 0},
        {Value::object({}), 0},
        {Value(nullptr), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SaveSummary::timestampOf(row.envelope), row.seconds) << platform::toJson(row.envelope);
}

TEST_F(SaveSummaryTest, TheLevelComesFromTheExperienceAndTheRacesWonCountEachRaceOnce)
{
    struct Row {
        int xp;
        std::vector<int> wins;
        const char* level;
        std::int64_t won;
    };
    // The end of a level already belongs to the next one: 74 is still level 1, while 75 is level
    // 2.
    const std::vector<Row> rows = {
        {0, {}, "1", 0},
        {74, {0, 0}, "1", 0},
        {75, {1}, "2", 1},
        {300, {0, 1, 3, 1}, "3", 3}, // a race won three times counts once
        {99999, {2, 2}, "3", 2},     // past the last level: the last one
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xp);
        const Value save = saveWith(row.xp, row.wins);
        EXPECT_EQ(SaveSummary::levelId(save, *levels), row.level);
        EXPECT_EQ(SaveSummary::racesWon(save), row.won);
    }
    // The log is not cleared between rows, so this covers them all: a well-formed save gives no
    // warning, even with an empty list of races.
    EXPECT_TRUE(_log->lines.empty());
}

// A save that passed but is not shaped as the game writes it still gets a summary, with a
// warning; a save that did not pass shows level 1 and nothing won without one.
TEST_F(SaveSummaryTest, AMalformedSaveShowsLevelOneAndNoRaceWithAWarning)
{
    // Two sound halves, worth level 3 and one race won. A row that spoils one half can show that
    // the other is still read.
    const Value player = Value::array({Value::object({{"xp", 300}})});
    const Value race = Value::array({Value::object({{"win", 1}})});
    struct Row {
        const char* name;
        Value save;
        const char* level;
        std::int64_t won;
        bool warns;
    };
    // Among the odd race records just the win of "2", given as text, counts; null, a plain string,
    // a negative win and an empty object add nothing. They cause no warning, because the list
    // itself has the right shape.
    const std::vector<Row> rows = {
        {"did not pass", Value(nullptr), "1", 0, false},
        {"no users", Value::object({{"races", race}}), "1", 1, true},
        {"no player record", Value::object({{"users", Value::array()}, {"races", race}}), "1", 1, true},
        {"no xp", Value::object({{"users", Value::array({Value::object({{"ftu", 1}})})}, {"races", race}}), "1", 1,
         true},
        {"users not a list", Value::object({{"users", "Zoë"}, {"races", race}}), "1", 1, true},
        {"no races", Value::object({{"users", player}}), "3", 0, true},
        {"races not a list", Value::object({{"users", player}, {"races", Value::object({{"win", 4}})}}), "3", 0,
         true},
        {"odd race records",
         Value::object({{"users", player},
                        {"races", Value::array({Value(nullptr), Value("x"), Value::object({{"win", -1}}),
                                                Value::object({{"win", "2"}}), Value::object({})})}}),
         "3", 1, false},
        {"not an object", Value(12), "1", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, as the check below asks whether either of the two calls logged
        // something.
        _log->lines.clear();
        EXPECT_EQ(SaveSummary::levelId(row.save, *levels), row.level);
        EXPECT_EQ(SaveSummary::racesWon(row.save), row.won);
        EXPECT_EQ(!_log->lines.empty(), row.warns);
    }
    // With no levels loaded, the 300 experience that gives level 3 elsewhere falls back to level
    // 1.
    bramble::ModelLevels none;
    EXPECT_EQ(SaveSummary::levelId(saveWith(300, {}), none), "1");
    EXPECT_TRUE(warned("no levels"));
}

TEST_F(SaveSummaryTest, FourLabelledLinesJoinedByLineFeeds)
{
    useZone("UTC-2");
    Value envelope = Value::object({{"timestamp", 1749107224}});
    EXPECT_EQ(SaveSummary::of(envelope, saveWith(300, {0, 1, 3, 1}), *levels),
              "Date: 05/06/2025\nTime: 09h07m04s\nLevel: 3\nWon: 3");
    // The date survives a null save because it is read from the envelope, so two failed copies can
    // still be told apart by their dates.
    EXPECT_EQ(SaveSummary::of(envelope, Value(nullptr), *levels),
              "Date: 05/06/2025\nTime: 09h07m04s\nLevel: 1\nWon: 0");
}

} // namespace
} // namespace cloud_test
