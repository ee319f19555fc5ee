#include "platform/net/UrlParts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::net::parseUrl;

TEST(UrlPartsTest, ReadsWhereAnAddressGoes)
{
    struct Case {
        std::string url;
        bool read;
        std::string scheme, host, port;
    };
    const std::vector<Case> cases = {
        {"https://cloud.test/data/", true, "https", "cloud.test", ""},
        {"HTTPS://Cloud.TEST:8443/data/?v=1", true, "https", "cloud.test", "8443"},
        {"http://127.0.0.1:8080/", true, "http", "127.0.0.1", "8080"},
        {"http://[::1]:9000/data/", true, "http", "::1", "9000"},
        {"https://cloud.test@other.test/", false, "", "", ""},
        {"https://user:pass@cloud.test/", false, "", "", ""},
        {"https://cloud.test\\@other.test/", false, "", "", ""},
        {"https://cloud.test /", false, "", "", ""},
        {"ftp://cloud.test/", false, "", "", ""},
        {"file:///etc/passwd", false, "", "", ""},
        {"/data/", false, "", "", ""},
        {"cloud.test/data/", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto parts = parseUrl(c.url);
        ASSERT_EQ(parts.has_value(), c.read);
        if (!parts)
            continue;
        EXPECT_EQ(parts->scheme, c.scheme);
        EXPECT_EQ(parts->host, c.host);
        EXPECT_EQ(parts->port, c.port);
    }
}

} // namespace
