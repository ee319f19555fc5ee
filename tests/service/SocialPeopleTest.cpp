#include "SocialPeople.hpp"

#include "Setup.hpp"

#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace service_tests {

using cloudsvc::SocialPeople;
using platform::Value;

namespace {

Value person(const std::string& id, Value friends = Value::undefined())
{
    Value p = Value::object({{"id", id},
                             {"first_name", "F" + id},
                             {"last_name", "L" + id},
                             {"email", id + "@example.test"},
                             {"locale", "en_GB"},
                             {"token", "secret-token-" + id + std::string(32, 'z')}});
    if (!friends.isUndefined())
        p.set("friends", std::move(friends));
    return p;
}

} // namespace

TEST(SocialPeople, TheInstalledConfigurationHasFourTestPeopleAllFriendsAndGetConfigNeverAnswersThem)
{
    auto config = cloudsvc::loadConfig(std::filesystem::path(BRAMBLE_SERVICE_DIR) / "config.json");
    ASSERT_TRUE(config) << config.error();
    std::string answered = config.value();
    auto people = cloudsvc::takeSocialPeople(answered);
    ASSERT_TRUE(people) << people.error();
    const std::vector<std::string> ids = {"1001", "1002", "1003", "1004"};
    ASSERT_EQ(people.value().people().size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const cloudsvc::SocialPerson& p = people.value().people()[i];
        EXPECT_EQ(p.id, ids[i]);
        EXPECT_GE(p.token.size(), 32u);
        EXPECT_EQ(p.friends.size(), 3u) << p.id;
        for (const std::string& other : ids)
            EXPECT_EQ(people.value().areFriends(p.id, other), other != p.id) << p.id << " " << other;
        EXPECT_EQ(answered.find(p.token), std::string::npos) << "the answer holds a token";
        EXPECT_EQ(people.value().byTestToken(p.token), &p);
    }
    const Value answer = platform::parseJson(answered).value();
    EXPECT_FALSE(answer.has(SocialPeople::kPeopleKey));
    EXPECT_FALSE(answer.has(SocialPeople::kFriendsKey));
    EXPECT_TRUE(answer["FBCredits"].isArray()) << "the rest of the answer stays";
    EXPECT_EQ(people.value().byTestToken(""), nullptr);
    EXPECT_EQ(people.value().byTestToken(people.value().people()[0].token + " "), nullptr);
}

TEST(SocialPeople, FriendsGoBothWaysInThePeoplesOrderFromPairsOrOwnLists)
{
    auto read = SocialPeople::read(Value::object(
        {{"socialPeople", Value::array({person("3"), person("1", Value::array({"3"})), person("2")})},
         {"socialFriends", Value::array({Value::array({"2", "3"}), Value::array({"1", "3"})})}}));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().find("3")->friends, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(read.value().find("1")->friends, std::vector<std::string>{"3"}) << "a pair named twice counts once";
    EXPECT_TRUE(read.value().areFriends("2", "3"));
    EXPECT_FALSE(read.value().areFriends("1", "2"));
    EXPECT_FALSE(read.value().areFriends("1", "9"));
    EXPECT_EQ(read.value().find("1")->name(), "F1 L1");

    auto nobody = SocialPeople::read(Value::object({{"FBCredits", Value::array()}}));
    ASSERT_TRUE(nobody);
    EXPECT_TRUE(nobody.value().people().empty());
}

TEST(SocialPeople, AMalformedSectionIsRefusedWithWhereAndNeverQuotesAToken)
{
    Value noToken = person("1");
    noToken.set("token", "short");
    Value numericId = person("1");
    numericId.set("id", 1);
    Value sameToken = person("2");
    sameToken.set("token", person("1")["token"]);
    Value longName = person("1");
    longName.set("first_name", std::string(200, 'n'));
    struct Case {
        const char* name;
        Value people;
        Value friends;
        const char* says;
    };
    const Case cases[] = {
        {"not a list", Value::object(), Value::undefined(), "not a list"},
        {"an id that is a number", Value::array({numericId}), Value::undefined(), "person 0 has no \"id\""},
        {"an id twice", Value::array({person("1"), person("1")}), Value::undefined(), "repeats the id 1"},
        {"a short token", Value::array({noToken}), Value::undefined(), "person 0 has no \"token\""},
        {"a shared token", Value::array({person("1"), sameToken}), Value::undefined(), "shares its token"},
        {"a long name", Value::array({longName}), Value::undefined(), "lacks a"},
        {"a pair of three", Value::array({person("1"), person("2")}), Value::array({Value::array({"1", "2", "1"})}),
         "entry 0 is not a pair"},
        {"a stranger", Value::array({person("1")}), Value::array({Value::array({"1", "9"})}), "not among the people"},
        {"one's own friend", Value::array({person("1")}), Value::array({Value::array({"1", "1"})}), "their own friend"},
        {"an own list of a stranger", Value::array({person("1", Value::array({"7"}))}), Value::undefined(),
         "not among the people"},
        {"friends not a list", Value::array({person("1")}), Value::object(), "not a list of pairs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value config = Value::object({{"socialPeople", c.people}});
        if (!c.friends.isUndefined())
            config.set("socialFriends", c.friends);
        auto read = SocialPeople::read(config);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.says), std::string::npos) << read.error();
        EXPECT_EQ(read.error().find("secret-token"), std::string::npos) << read.error();
    }
}

} // namespace service_tests
