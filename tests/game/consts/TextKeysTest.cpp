/*
 * Pins down the table of text keys: its size, the names whose key differs, lookup by name, and the
 * filling of placeholders in a key. Several tests compose a name from another list or from a
 * number, such as a footer action, a skill or a star count, and require the lookup to find it. A
 * renamed constant on either side therefore fails here. Lookups yield an optional, which the tests
 * check before they read it.
 */
#include "consts/TextKeys.hpp"

#include "consts/ActionsFooter.hpp"
#include "consts/SkillsList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

using bramble::ActionsFooter;
using bramble::NamedConst;
using bramble::SkillsList;
using bramble::TextKeys;

namespace {

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char may hold.
std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

} // namespace

TEST(TextKeysTest, CountsAndTheKeysThatDifferFromTheirName)
{
    EXPECT_EQ(TextKeys::entries().size(), 242u);

    std::set<std::string_view> names;
    std::map<std::string_view, std::string_view> differing;
    for (const NamedConst& entry : TextKeys::entries()) {
        // insert() reports false in its second member when the name is already there. Unique names
        // also keep the subtraction below right, since the map would silently drop a repeated one.
        EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
        if (entry.name != entry.value)
            differing.emplace(entry.name, entry.value);
    }
    // Of the 242 keys, 12 differ from their name and 230 equal it. A new ordinary key raises the
    // first and last of these numbers.
    EXPECT_EQ(TextKeys::entries().size() - differing.size(), 230u);

    const std::map<std::string_view, std::string_view> expected = {
        {"CREDIT_PACKNAME_TITLE", "PACK_%packName_TITLE"},
        {"FAMILY_ANIMAL", "FAMILY_%familyAnimal"},
        {"TYPE_ANIMAL", "TYPE_%typeAnimal"},
        {"SPONSOR_NAME", "SPONSOR_WORLD%worldId_ID%sponsorId"},
        {"SPONSOR_TEXT", "SPONSOR_WORLD%worldId_ID%sponsorId_TEXT"},
        {"ERROR_POPUP_DESCRIPTION", "ERROR_%type_POPUP_DESCRIPTION"},
        {"ERROR_POPUP_TITLE", "ERROR_%type_POPUP_TITLE"},
        {"NAME_ITEM", "ITEM_%type_%groupItem_%id"},
        {"SPONSOR_POWERINFOS_1", "SPONSOR_POWERINFO_WEAK"},
        {"SPONSOR_POWERINFOS_2", "SPONSOR_POWERINFO_MEDIUM"},
        {"SPONSOR_POWERINFOS_3", "SPONSOR_POWERINFO_STRONG"},
        {"SPONSOR_POWERINFOS_4", "SPONSOR_POWERINFO_UBER"},
    };
    // Whole maps are compared, so a key that newly differs from its name fails just as a missing
    // one does.
    EXPECT_EQ(differing, expected);
}

TEST(TextKeysTest, ConstantsAndTableAgree)
{
    // The named constants and the lookup come from one table; spot-check odd spellings through both.
    struct Row {
        const char* constant;
        std::string_view name;
    };
    const Row rows[] = {
        {TextKeys::NATIVE_POPUP_NEEDINTERNET_FBDISCONECT, "NATIVE_POPUP_NEEDINTERNET_FBDISCONECT"},
        {TextKeys::NATIVE_POPUP_CONFLIT_RESOLVED, "NATIVE_POPUP_CONFLIT_RESOLVED"},
        {TextKeys::REQUEST_INVIT, "REQUEST_INVIT"},
        {TextKeys::OG_IMPLICIT_BRAMBLE_TITLE, "OG_IMPLICIT_BRAMBLE_TITLE"},
        {TextKeys::SPONSOR_WORLD0_ID0, "SPONSOR_WORLD0_ID0"},
        {TextKeys::GAME_TITLE, "GAME_TITLE"},
        {TextKeys::SPONSOR_POWERINFOS_3, "SPONSOR_POWERINFOS_3"},
        {TextKeys::NAME_ITEM, "NAME_ITEM"},
    };
    // The lookup by name must give the same text as the constant, whether or not that text equals
    // the name.
    for (const Row& r : rows) {
        auto found = TextKeys::byName(r.name);
        ASSERT_TRUE(found.has_value()) << r.name;
        EXPECT_EQ(*found, std::string_view(r.constant)) << r.name;
    }
    // Here the two do differ: the name ends in a number, the key in a word.
    EXPECT_STREQ(TextKeys::SPONSOR_POWERINFOS_3, "SPONSOR_POWERINFO_STRONG");
}

// The sample covers the empty string, a value used as a name, the numbers just outside 1 to 4,
// lower case, a bare prefix and a trailing space.
TEST(TextKeysTest, ByNameMissesGiveNothing)
{
    // Values are not names, lookups are case-sensitive, and near misses find nothing.
    for (std::string_view name : {"", "NOT_A_KEY", "SPONSOR_POWERINFO_STRONG", "SPONSOR_POWERINFOS_0",
                                  "SPONSOR_POWERINFOS_5", "skill_attack", "FOOTER_", "GAME_TITLE "}) {
        EXPECT_FALSE(TextKeys::byName(name).has_value()) << '"' << name << '"';
    }
}

TEST(TextKeysTest, FooterLabelsForEveryAction)
{
    ASSERT_EQ(ActionsFooter::entries().size(), 16u);
    for (const NamedConst& action : ActionsFooter::entries()) {
        // The action RACE_CONTINUE, for example, needs the key FOOTER_RACE_CONTINUE. An action
        // added without its label fails at the ASSERT below, before the empty optional is read.
        const std::string name = "FOOTER_" + std::string(action.value);
        auto key = TextKeys::byName(name);
        ASSERT_TRUE(key.has_value()) << name;
        EXPECT_EQ(*key, name);
    }
}

TEST(TextKeysTest, SponsorStrengthByStarCount)
{
    const char* expected[] = {"SPONSOR_POWERINFO_WEAK", "SPONSOR_POWERINFO_MEDIUM",
                              "SPONSOR_POWERINFO_STRONG", "SPONSOR_POWERINFO_UBER"};
    // Star counts start at one and the array at zero, hence stars - 1: three stars look up
    // SPONSOR_POWERINFOS_3 and expect the entry at index 2, the STRONG text.
    for (int stars = 1; stars <= 4; ++stars) {
        auto key = TextKeys::byName("SPONSOR_POWERINFOS_" + std::to_string(stars));
        ASSERT_TRUE(key.has_value()) << stars;
        EXPECT_EQ(*key, expected[stars - 1]);
    }
}

TEST(TextKeysTest, MapsTextsByDifficultyAndSuffix)
{
    struct Row {
        const char* difficulty;
        bool race, races, done, lock;
    };
    // FREE has neither a done nor a lock text, and BRONZE has no lock text. Code that composes
    // these names must be ready for a lookup that finds nothing.
    const Row rows[] = {
        {"FREE", true, true, false, false},
        {"BRONZE", true, true, true, false},
        {"SILVER", true, true, true, true},
        {"GOLD", true, true, true, true},
    };
    for (const Row& r : rows) {
        const std::string base = std::string("MAPS_") + r.difficulty;
        const std::pair<const char*, bool> suffixes[] = {
            {"_RACE", r.race}, {"_RACES", r.races}, {"_DONE", r.done}, {"_LOCK", r.lock}};
        for (const auto& [suffix, present] : suffixes) {
            const std::string name = base + suffix;
            auto key = TextKeys::byName(name);
            // Absence is checked as strictly as presence: MAPS_FREE_LOCK must not exist, so adding
            // such a key means changing the table above.
            EXPECT_EQ(key.has_value(), present) << name;
            if (key) {
                EXPECT_EQ(*key, name);
            }
        }
    }
}

TEST(TextKeysTest, SkillNamesForEverySkill)
{
    for (std::string_view skill : SkillsList::LIST) {
        // The skill ids are lower case and lookups are case-sensitive, so "attack" has to become
        // "SKILL_ATTACK" before it is looked up.
        const std::string name = "SKILL_" + upper(skill);
        auto key = TextKeys::byName(name);
        ASSERT_TRUE(key.has_value()) << name;
        EXPECT_EQ(*key, name);
    }
}

TEST(TextKeysTest, FillReplacesEachPlaceholderAtItsFirstOccurrence)
{
    struct Row {
        std::string filled;
        std::string_view expected;
    };
    // Filling is not a plain chain of replacements over the whole text. With %type given as "%id",
    // a chain would put the 7 into that inserted value and give "ITEM_7_HEAD_%id"; the expected
    // "ITEM_%id_HEAD_7" leaves inserted text alone. Three empty values leave just the separators,
    // "ITEM___".
    const Row rows[] = {
        {TextKeys::fill(TextKeys::NAME_ITEM,
                        {{"%type", "CANON_VIKING_0"}, {"%groupItem", "BACK"}, {"%id", "0"}}),
         "ITEM_CANON_VIKING_0_BACK_0"},
        {TextKeys::fill(TextKeys::SPONSOR_NAME, {{"%worldId", "1"}, {"%sponsorId", "3"}}),
         "SPONSOR_WORLD1_ID3"},
        {TextKeys::fill(TextKeys::SPONSOR_TEXT, {{"%worldId", "0"}, {"%sponsorId", "12"}}),
         "SPONSOR_WORLD0_ID12_TEXT"},
        {TextKeys::fill(TextKeys::CREDIT_PACKNAME_TITLE, {{"%packName", "PACK2"}}), "PACK_PACK2_TITLE"},
        {TextKeys::fill(TextKeys::FAMILY_ANIMAL, {{"%familyAnimal", "LAMB"}}), "FAMILY_LAMB"},
        {TextKeys::fill(TextKeys::TYPE_ANIMAL, {{"%typeAnimal", "MERINO"}}), "TYPE_MERINO"},
        {TextKeys::fill(TextKeys::ERROR_POPUP_TITLE, {{"%type", "NETWORK"}}), "ERROR_NETWORK_POPUP_TITLE"},
        // Only the first occurrence goes.
        {TextKeys::fill("%h:%m:%s %h", {{"%h", "01"}, {"%m", "02"}, {"%s", "03"}}), "01:02:03 %h"},
        // A value that looks like a later placeholder is left as data.
        {TextKeys::fill(TextKeys::NAME_ITEM, {{"%type", "%id"}, {"%groupItem", "HEAD"}, {"%id", "7"}}),
         "ITEM_%id_HEAD_7"},
        // A placeholder that the template lacks, or an empty one, changes nothing.
        {TextKeys::fill(TextKeys::FAMILY_ANIMAL, {{"%typeAnimal", "X"}, {"", "Y"}}), "FAMILY_%familyAnimal"},
        // Values may be empty.
        {TextKeys::fill(TextKeys::NAME_ITEM, {{"%type", ""}, {"%groupItem", ""}, {"%id", ""}}), "ITEM___"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.filled, r.expected);
}
