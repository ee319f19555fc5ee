#include "Options.hpp"

#include <gtest/gtest.h>

namespace service_tests {

TEST(Options, TheCommandLineIsReadOrRefusedWithAReason)
{
    auto full =
        cloudsvc::parseOptions({"--port", "0", "--data", "/tmp/d", "--host", "0.0.0.0", "--session-seconds",
                                "5", "--service-name", "Other", "--database", "postgresql://x/y"});
    ASSERT_TRUE(full) << full.error();
    EXPECT_EQ(full.value().port, 0);
    EXPECT_EQ(full.value().data, "/tmp/d");
    EXPECT_EQ(full.value().host, "0.0.0.0");
    EXPECT_EQ(full.value().sessionSeconds, 5);
    EXPECT_EQ(full.value().serviceName, "Other");
    EXPECT_EQ(full.value().database, "postgresql://x/y");

    auto defaults = cloudsvc::parseOptions({"--data", "d", "--port", "8080"});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults.value().host, "127.0.0.1");
    EXPECT_EQ(defaults.value().sessionSeconds, 3600);
    EXPECT_EQ(defaults.value().serviceName, "CloudService");
    EXPECT_TRUE(cloudsvc::parseOptions({"--help"}).value().help);

    auto grant = cloudsvc::parseOptions({"--data", "d", "--grant-credits", "3", "100", "0"});
    ASSERT_TRUE(grant) << grant.error();
    EXPECT_TRUE(grant.value().grantCredits);
    EXPECT_EQ(grant.value().grantAuid, 3);
    EXPECT_EQ(grant.value().grantSoft, 100);
    EXPECT_EQ(grant.value().grantHard, 0);
    EXPECT_FALSE(defaults.value().grantCredits);
    auto insights = cloudsvc::parseOptions({"--insights", "--data", "d", "--database", "postgresql://h/db"});
    ASSERT_TRUE(insights) << insights.error();
    EXPECT_TRUE(insights.value().insights);
    EXPECT_EQ(insights.value().database, "postgresql://h/db");
    EXPECT_FALSE(defaults.value().insights);

    const char* const grantReason =
        "--grant-credits takes an account id and two numbers of credits from 0 to 1000000000";
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case bad[] = {
        {{"--data", "d"}, "--port is missing"},
        {{"--port", "1"}, "--data is missing"},
        {{"--port", "70000", "--data", "d"}, "--port takes a number from 0 to 65535"},
        {{"--port", "12x", "--data", "d"}, "--port takes a number from 0 to 65535"},
        {{"--port", "1", "--data", "d", "--session-seconds", "0"},
         "--session-seconds takes a positive number of seconds"},
        {{"--port", "1", "--data", "d", "--cert", "c.pem"}, "--cert and --key go together"},
        {{"--port", "1", "--data", "d", "--verbose"}, "unknown option --verbose"},
        {{"--port", "1", "--data"}, "--data needs a value"},
        {{"--grant-credits", "3", "1", "1"}, "--data is missing"},
        {{"--data", "d", "--grant-credits", "3", "1"}, grantReason},
        {{"--data", "d", "--grant-credits", "0", "1", "1"}, grantReason},
        {{"--data", "d", "--grant-credits", "3", "-1", "1"}, grantReason},
        {{"--data", "d", "--grant-credits", "3", "1", "1.5"}, grantReason},
        {{"--data", "d", "--grant-credits", "3", "1000000001", "0"}, grantReason},
        {{"--insights"}, "--data is missing"},
        {{"--data", "d", "--insights", "--grant-credits", "3", "1", "1"},
         "--grant-credits and --insights go alone"},
    };
    for (const Case& c : bad) {
        auto parsed = cloudsvc::parseOptions(c.args);
        ASSERT_FALSE(parsed) << c.reason;
        EXPECT_EQ(parsed.error(), c.reason);
    }
}

} // namespace service_tests
