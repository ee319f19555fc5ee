/*
 * Checks the sound ids as a table, through the named constants and through lookup by a name
 * composed at run time. Names must be unique, while ids may be shared only by the two jump sounds.
 * A lookup that finds nothing is an expected result, since callers can compose names for sounds
 * that do not exist.
 */
#include "consts/sounds/SoundsList.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

using bramble::NamedConst;
using bramble::SoundsList;

TEST(SoundsListTest, EveryIdOnceExceptTheSharedJump)
{
    EXPECT_EQ(SoundsList::entries().size(), 40u);

    std::set<std::string_view> names;
    std::map<std::string_view, int> uses;
    for (const NamedConst& entry : SoundsList::entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
        ++uses[entry.value];
    }
    // Forty names give 39 different ids, because JUMP_LAMB and JUMP_SHEEP both play
    // "sndJumpSheep". Another shared id would show up here with a count of two.
    for (const auto& [id, count] : uses)
        EXPECT_EQ(count, id == "sndJumpSheep" ? 2 : 1) << id;
}

TEST(SoundsListTest, ExactIds)
{
    struct Row {
        const char* constant;
        std::string_view id;
    };
    // Ids do not always follow the names: JINGLE_WIN is "jingleVictory" and CLOSE_POPUP is
    // "sndPopupClose", with the words swapped.
    const Row rows[] = {
        {SoundsList::MUSIC_MENU, "musicMenu"},
        {SoundsList::MUSIC_RACE_WORLD0_0, "musicRaceWorld0-0"},
        {SoundsList::MUSIC_RACE_WORLD0_1, "musicRaceWorld0-1"},
        {SoundsList::JINGLE_WIN, "jingleVictory"},
        {SoundsList::JINGLE_LOSE, "jingleDefeat"},
        {SoundsList::CLOSE_POPUP, "sndPopupClose"},
        {SoundsList::OPEN_POPUP, "sndPopupOpen"},
        {SoundsList::SPONSOR, "sndSponsorBoost"},
        {SoundsList::ROUND_SPEED, "sndRoundSpeed"},
        {SoundsList::ROUND_SPEED0, "sndRoundSpeed0"},
        {SoundsList::JUMP_LAMB, "sndJumpSheep"},
        {SoundsList::JUMP_SHEEP, "sndJumpSheep"},
        {SoundsList::RUN_LAMB, "sndRunLamb"},
        {SoundsList::RACE_COUNTDOWN_FULL, "sndRaceCountdownFull"},
        {SoundsList::ROUND_DEFEAT, "sndRoundDefeat"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(std::string_view(r.constant), r.id);
}

TEST(SoundsListTest, ComposedNames)
{
    struct Row {
        std::string name;
        const char* id; // nullptr: the list has no such constant
    };
    const Row rows[] = {
        {"JUMP_LAMB", "sndJumpSheep"},
        {"JUMP_SHEEP", "sndJumpSheep"},
        {"JUMP_lamb", nullptr}, // the family must be upper case
        {"JUMP_GOAT", nullptr},
        {"MUSIC_RACE_WORLD" + std::to_string(0) + "_0", "musicRaceWorld0-0"},
        {"MUSIC_RACE_WORLD" + std::to_string(0) + "_1", "musicRaceWorld0-1"},
        // Race music exists for world 0 only: stopping another world's music finds nothing.
        {"MUSIC_RACE_WORLD1_0", nullptr},
        {"MUSIC_RACE_WORLD2_1", nullptr},
        {"musicMenu", nullptr}, // an id is not a name
        {"", nullptr},
    };
    for (const Row& r : rows) {
        auto id = SoundsList::byName(r.name);
        // The null test comes first because a null id can't be compared as text. In the other
        // branch the ASSERT keeps an empty optional from being read.
        if (r.id == nullptr) {
            EXPECT_FALSE(id.has_value()) << r.name;
        } else {
            ASSERT_TRUE(id.has_value()) << r.name;
            EXPECT_EQ(*id, r.id) << r.name;
        }
    }
}
