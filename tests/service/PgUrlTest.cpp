#include "PgUrl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::string url;
    std::string shown;
};

TEST(PgUrlTest, hidesEveryPasswordTheUrlHolds)
{
    const std::vector<Case> cases = {
        {"postgresql://cloud:hunter22@db.local:5432/bramble", "postgresql://cloud:***@db.local:5432/bramble"},
        {"postgres://cloud@db.local/bramble", "postgres://cloud@db.local/bramble"},
        {"postgresql://db.local/bramble", "postgresql://db.local/bramble"},
        // Unencoded "@" and "/" in the password: the last "@" before the query ends it.
        {"postgresql://cloud:p@ss/w0rd@db.local/bramble", "postgresql://cloud:***@db.local/bramble"},
        {"postgresql://db.local/bramble?user=cloud&password=hunter22&sslmode=require",
         "postgresql://db.local/bramble?user=cloud&password=***&sslmode=require"},
        {R"(host=db.local password = 'it\'s secret' dbname=bramble)",
         "host=db.local password = '***' dbname=bramble"},
        {"host=db.local password=hunter22 dbname=bramble", "host=db.local password=*** dbname=bramble"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(cloudsvc::hidePassword(row.url, row.url), row.shown) << row.url;
}

TEST(PgUrlTest, hidesThePasswordInAMessageThatQuotesIt)
{
    const std::string url = "postgresql://cloud:p%40ss%zz@db.local/bramble";
    // libpq quotes a bad token as written, and a user may see it decoded.
    EXPECT_EQ(cloudsvc::hidePassword("invalid percent-encoded token: \"p%40ss%zz\"", url),
              "invalid percent-encoded token: \"***\"");
    EXPECT_EQ(cloudsvc::hidePassword("user cloud, password p@ss%zz", url), "user cloud, password ***");
    EXPECT_EQ(cloudsvc::hidePassword("nothing secret here", url), "nothing secret here");
}

} // namespace
