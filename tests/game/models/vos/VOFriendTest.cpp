#include "models/vos/VOFriend.hpp"

#include "RecordFixture.hpp"
#include "platform/text/Translations.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

using bramble::VOFriend;
using platform::Value;

namespace {

class VOFriendTest : public bramble::test::RecordFixture {
protected:
    void TearDown() override
    {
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
    EXPECT_EQ(farmer.fName(), "SPONSOR_WORLD0_ID0") << "no catalogue yet";

    auto catalogue =
        platform::text::MoCatalogue::parse(testing_support::moFile({{"SPONSOR_WORLD0_ID0", "Farmer Jo"}}));
    ASSERT_TRUE(catalogue.ok());
    platform::text::Translations::install(catalogue.value());
    EXPECT_EQ(farmer.fName(), "Farmer Jo");
    EXPECT_EQ(farmer.getObject().get("fName"), Value("Farmer Jo"));
    platform::text::Translations::clear();
    EXPECT_EQ(farmer.fName(), "Farmer Jo") << "the translation stays in the field";
}
