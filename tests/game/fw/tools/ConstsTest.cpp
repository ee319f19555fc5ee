/*
 * Checks how launch parameters end up in the static fields of Consts. Each test applies an object
 * of parameters and reads the fields back. The fields outlive a test, so they are reset around
 * each one, and again between cases inside a test.
 */
#include "fw/tools/Consts.hpp"

#include <gtest/gtest.h>

using bramble::Consts;
using platform::Value;

class ConstsTest : public ::testing::Test {
protected:
    void SetUp() override { Consts::reset(); }
    void TearDown() override { Consts::reset(); }
};

TEST_F(ConstsTest, PresentEmptyParameterIsAppliedAndAbsentOneIsNot)
{
    Consts::BASE_URL = "http://before/";
    // gamePath is given and empty, so it replaces the address set above. source and appId are
    // absent, so their fields keep the defaults, "" and -1.
    Consts::applyLaunchParameters(Value::object({{"gamePath", ""}, {"cloudServiceName", ""}}));
    EXPECT_EQ(Consts::BASE_URL, "");
    EXPECT_EQ(Consts::CLOUD_SERVICE_NAME, "");
    EXPECT_EQ(Consts::TRAFFIC_SOURCE, "");
    EXPECT_EQ(Consts::APP_ID, -1);
}

TEST_F(ConstsTest, AppIdIsReadAsAnInteger)
{
    struct Row {
        const char* text;
        int appId;
    };
    // Text that is no number gives 0, as does empty text. That differs from -1, which means the
    // parameter was not given.
    for (const Row& r : {Row{"183", 183}, Row{"abc", 0}, Row{"", 0}, Row{"184", 184}}) {
        Consts::reset();
        Consts::applyLaunchParameters(Value::object({{"appId", r.text}}));
        EXPECT_EQ(Consts::APP_ID, r.appId) << r.text;
    }
}

TEST_F(ConstsTest, VersionsFollowTheParameterOrder)
{
    Consts::applyLaunchParameters(Value::object({{"swfVersion", "2"}, {"version", "1"}}));
    // swfVersion wins although version is given as well, and with no mp3Version the sound version
    // ends up as "2" too.
    EXPECT_EQ(Consts::VERSION, "2");
    EXPECT_EQ(Consts::MP3_VERSION, "2");

    Consts::reset();
    Consts::applyLaunchParameters(Value::object({{"version", "1"}, {"mp3Version", "m"}}));
    EXPECT_EQ(Consts::VERSION, "1");
    EXPECT_EQ(Consts::MP3_VERSION, "m");

    Consts::reset();
    Consts::applyLaunchParameters(Value::object());
    // With no version of any kind the sound version falls back to "debug".
    EXPECT_EQ(Consts::MP3_VERSION, "debug");
}

TEST_F(ConstsTest, EveryParameterReachesItsField)
{
    // The unknown name is there to show that it is passed over without disturbing the others.
    Consts::applyLaunchParameters(Value::object({{"source", "s"},
                                                 {"insightPath", "i"},
                                                 {"accessToken", "t"},
                                                 {"nid", "n"},
                                                 {"id", "d"},
                                                 {"ua", "u"},
                                                 {"locale", "fr"},
                                                 {"unknown", "x"}}));
    EXPECT_EQ(Consts::TRAFFIC_SOURCE, "s");
    EXPECT_EQ(Consts::INSIGHT_SERVICE_URL, "i");
    EXPECT_EQ(Consts::ACCESS_TOKEN, "t");
    EXPECT_EQ(Consts::USER_NID, "n");
    EXPECT_EQ(Consts::ID, "d");
    EXPECT_EQ(Consts::USER_AGENT, "u");
    EXPECT_EQ(Consts::LOCALE, "fr");
}
