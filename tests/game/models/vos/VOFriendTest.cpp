/*
 * Checks a friend record that is filled either from stored data or from a social profile. The
 * worlds list tells where a friend was used, and the profile fill sets the id and the split name
 * but leaves that list alone. First names may be translation keys, which are looked up when the
 * name is read, so the tests also install and clear a shared catalogue.
 */
#include "models/vos/VOFriend.hpp"

#include "support/models/RecordFixture.hpp"
#include "platform/text/Translations.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <vector>

using bramble::VOFriend;
using platform::Value;

namespace {

class VOFriendTest : public bramble::test::RecordFixture {
protected:
    void TearDown() override
    {
        // The installed catalogue is global state. Clearing it here also covers a test that stops
        // early at a failed assertion, so later tests do not read translated names.
        platform::text::Translations::clear();
        RecordFixture::TearDown();
    }
};

} // namespace

TEST_F(VOFriendTest, WorldsTellWhereTheFriendHelped)
{
    VOFriend f;
    EXPECT_FALSE(f.isUsed());
    EXPECT_TRUE(f.isUnusedIntoWorld(0));
    // World numbers may arrive as text or as floating point; "0" and 2.0 are read as worlds 0 and
    // 2.
    f.setObject(Value::object({{"worlds", Value::array({"0", 2.0})}}));
    EXPECT_TRUE(f.isUsed());
    EXPECT_TRUE(f.isUsedIntoWorld(0));
    EXPECT_TRUE(f.isUsedIntoWorld(2));
    EXPECT_FALSE(f.isUsedIntoWorld(1));
    EXPECT_TRUE(f.isUnusedIntoWorld(1));

    f.setObject(Value::object({{"worlds", "[0]"}}));
    EXPECT_EQ(f.worlds().size(), 2u) << "a world list that is no list is kept";
}

TEST_F(VOFriendTest, TheFarmerReadsAsItsTranslation)
{
    VOFriend farmer;
    farmer.setFName("SPONSOR_WORLD0_ID0");
    // This read must come before the install: with no catalogue the key comes back and the field
    // keeps it, ready for the later lookup.
    EXPECT_EQ(farmer.fName(), "SPONSOR_WORLD0_ID0") << "no catalogue yet";

    auto catalogue =
        platform::text::MoCatalogue::parse(testing_support::moFile({{"SPONSOR_WORLD0_ID0", "Farmer Jo"}}));
    ASSERT_TRUE(catalogue.ok());
    platform::text::Translations::install(catalogue.value());
    // Reading the name stores the translation in the field, which is why it outlives the catalogue
    // cleared below.
    EXPECT_EQ(farmer.fName(), "Farmer Jo");
    EXPECT_EQ(farmer.getObject().get("fName"), Value("Farmer Jo"));
    platform::text::Translations::clear();
    EXPECT_EQ(farmer.fName(), "Farmer Jo") << "the translation stays in the field";
}

TEST_F(VOFriendTest, TheSocialNameSplitsAtItsFirstBlank)
{
    struct Case {
        Value id;
        const char* name;
        const char* fbuid;
        const char* first;
        const char* last;
    };
    // The second id is too large for 32 bits and must become plain digits, without an exponent. A
    // name without a blank gives an empty last name, and later blanks stay in it.
    const std::vector<Case> cases = {
        {Value("10"), "Ann Marie Lee", "10", "Ann", "Marie Lee"},
        {Value(12345678901.0), "Cher", "12345678901", "Cher", ""},
        {Value("11"), "", "11", "", ""},
    };
    for (const auto& c : cases) {
        VOFriend f;
        f.setAid("77");
        f.setWorlds({1});
        f.setFBData(Value::object({{"id", c.id}, {"name", c.name}}));
        EXPECT_EQ(f.fbuid(), c.fbuid) << c.name;
        EXPECT_EQ(f.fName(), c.first) << c.name;
        EXPECT_EQ(f.lName(), c.last) << c.name;
        EXPECT_EQ(f.aid(), "77") << "the cloud id and the worlds stay";
        EXPECT_EQ(f.worlds().size(), 1u);
    }
    VOFriend f;
    f.setFBData(Value::object({{"id", "10"}, {"name", "Ann Marie Lee"}}));
    // The two name parts are joined again with a blank, and the id is written under fbuid although
    // it was read from id.
    EXPECT_EQ(f.getFBData(), Value::object({{"fbuid", "10"}, {"name", "Ann Marie Lee"}}));
}
