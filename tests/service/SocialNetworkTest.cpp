#include "SocialNetwork.hpp"

#include "SqliteStore.hpp"

#include "platform/core/Json.hpp"
#include "platform/display/PngDecoder.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

namespace service_tests {

using cloudsvc::SocialNetwork;
using platform::Value;

namespace {

const std::string kTestToken = "token-1001-" + std::string(32, 't');

class SocialNetworkTest : public ::testing::Test {
protected:
    SocialNetworkTest()
    {
        store = std::move(cloudsvc::SqliteStore::make(dir.path() / "cloud.sqlite")).value();
        EXPECT_TRUE(store->open());
        Value people = Value::array();
        for (const char* id : {"1001", "1002"})
            people.push(Value::object({{"id", id},
                                       {"first_name", "F"},
                                       {"last_name", "L"},
                                       {"email", "e"},
                                       {"locale", "en_GB"},
                                       {"token", id == std::string("1001") ? kTestToken : kTestToken + "2"}}));
        people_ = cloudsvc::SocialPeople::read(Value::object({{"socialPeople", people}})).value();
        social = std::make_unique<SocialNetwork>(*store, people_, [this] { return now; },
                                                 [this](const std::string& line) { lines.push_back(line); });
    }

    Value post(const std::string& name, const Value& body, int status = 200)
    {
        const cloudsvc::SocialAnswer answer = social->post(name, platform::toJson(body));
        EXPECT_EQ(answer.status, status) << name << " " << answer.body;
        EXPECT_EQ(answer.contentType, "application/json");
        auto parsed = platform::parseJson(answer.body);
        EXPECT_TRUE(parsed) << answer.body;
        return parsed ? parsed.value() : Value();
    }

    std::string login(const std::string& person)
    {
        return post("login", Value::object({{"person", person}}))["accessToken"].asString();
    }

    int me(const std::string& token)
    {
        return social->post("graph", platform::toJson(Value::object({{"accessToken", token}, {"path", "me"}}))).status;
    }

    testing_support::TempDir dir;
    std::unique_ptr<cloudsvc::Store> store;
    cloudsvc::SocialPeople people_;
    std::int64_t now = 1'700'000'000;
    std::vector<std::string> lines;
    std::unique_ptr<SocialNetwork> social;
};

} // namespace

TEST_F(SocialNetworkTest, AnIssuedTokenServesUntilItExpiresOrItsLogout)
{
    const Value answer = post("login", Value::object({{"person", "1001"}}));
    const std::string token = answer["accessToken"].asString();
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(answer["expires"].asInt(), now + SocialNetwork::kTokenSeconds);
    EXPECT_NE(login("1001"), token) << "each login issues a token of its own";

    now += SocialNetwork::kTokenSeconds - 1;
    EXPECT_EQ(me(token), 200);
    now += 1;
    EXPECT_EQ(me(token), 401) << "expired";

    const std::string other = login("1001");
    EXPECT_EQ(me(other), 200);
    EXPECT_TRUE(post("logout", Value::object({{"accessToken", other}}))["ok"].asBool());
    EXPECT_EQ(me(other), 401) << "revoked";
    EXPECT_TRUE(post("logout", Value::object({{"accessToken", other}}))["ok"].asBool()) << "twice is no fault";

    // The configured test token outlives its logouts, and keeps what it was granted.
    post("logout", Value::object({{"accessToken", kTestToken}}));
    EXPECT_EQ(me(kTestToken), 200);
    EXPECT_EQ(post("permissions", Value::object({{"accessToken", kTestToken}, {"permissions", Value::array({"publish_actions"})}}))["granted"],
              Value::array({"public_profile", "user_friends", "publish_actions"}));
    const Value granted = post("graph", Value::object({{"accessToken", kTestToken}, {"path", "me/permissions"}}));
    EXPECT_EQ(granted["data"].size(), 3u);
    EXPECT_EQ(post("permissions", Value::object({{"accessToken", kTestToken + "2"}, {"permissions", Value::array()}}))["granted"].size(),
              2u) << "each test token has its own grant";

    for (const std::string& line : lines)
        for (const std::string& secret : {token, other, kTestToken})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_NE(lines.front().find(" social login 1001 ok "), std::string::npos) << lines.front();
}

TEST_F(SocialNetworkTest, LoginGrantsReadPermissionsAndLeavesPublishingForLater)
{
    const Value answer =
        post("login", Value::object({{"person", "1002"}, {"permissions", Value::array({"user_friends", "publish_actions", "email", "user_friends"})}}));
    EXPECT_EQ(answer["granted"], Value::array({"public_profile", "user_friends", "email"}));
    const std::string token = answer["accessToken"].asString();
    EXPECT_EQ(post("permissions", Value::object({{"accessToken", token}, {"permissions", Value::array({"publish_actions"})}}))["granted"],
              Value::array({"public_profile", "user_friends", "email", "publish_actions"}));
    EXPECT_EQ(post("permissions", Value::object({{"accessToken", "nope"}, {"permissions", Value::array()}}), 401)["error"]["code"].asInt(),
              190);
}

TEST_F(SocialNetworkTest, AnAvatarIsTheSamePictureEachTimeAndOnlyForAPerson)
{
    const cloudsvc::SocialAnswer first = social->avatar("1001");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.contentType, "image/png");
    EXPECT_EQ(social->avatar("1001").body, first.body);
    EXPECT_NE(social->avatar("1002").body, first.body);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(first.body.data()), first.body.size());
    auto image = platform::display::PngDecoder::decode(bytes, 1024);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image.value().width, SocialNetwork::kAvatarSide);
    EXPECT_EQ(image.value().height, SocialNetwork::kAvatarSide);
    EXPECT_EQ(image.value().rgba[3], 0) << "the corner is outside the disc";
    const std::size_t middle = (64 * 128 + 4) * 4;
    EXPECT_EQ(image.value().rgba[middle + 3], 255);
    EXPECT_EQ(social->avatar("1003").status, 404);
}

} // namespace service_tests
