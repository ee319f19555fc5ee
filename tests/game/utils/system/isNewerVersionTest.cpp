#include "utils/system/isNewerVersion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    std::string current;
    std::string candidate;
    bool newer;
};

TEST(IsNewerVersionTest, ComparesPartByPart)
{
    const std::vector<Row> rows = {
        // numbers compare by value, not as text
        {"1.0.9", "1.0.10", true},
        {"1.0.10", "1.0.9", false},
        {"1.1.0", "1.1.0", false},
        {"1.2.0", "1.10.0", true},
        {"01.2", "1.02", false},
        {"2.0", "10.0", true},
        {"1.0.4294967296", "1.0.4294967297", true},
        {"1.0.99999999999999999999", "1.0.100000000000000000000", true},
        // a longer numeric version is newer, a pre-release suffix older
        {"1.0", "1.0.0", true},
        {"1.0.0", "1.0", false},
        {"1.1", "1.1.0.0.1", true},
        {"1.0rc1", "1.0", true},
        {"1.0", "1.0rc1", false},
        {"1.0", "1.0-beta", false},
        {"1.0-beta", "1.0", true},
        // the pre-release ranking, whatever the case
        {"1.0-alpha", "1.0-beta", true},
        {"1.0-beta", "1.0-alpha", false},
        {"1.0-beta", "1.0-rc", true},
        {"1.0-RC", "1.0-beta", false},
        {"1.0-beta", "1.0-RC", true},
        {"1.0rc1", "1.0RC1", false},
        {"1.0RC1", "1.0rc2", true},
        {"1.0-ALPHA", "1.0-alpha", false},
        // a number is newer than a text at the same place
        {"1.0.beta", "1.0.1", true},
        {"1.0.1", "1.0.beta", false},
        // texts outside the ranking compare by character code, lower-cased
        {"1.0-dev", "1.0-rc", true},
        {"1.0-alpha", "1.0-zeta", true},
        {"1.0-Zeta", "1.0-alpha", false},
        {"1.0-b", "1.0-a", false},
        // separators and runs of them all read as one dot
        {"1.0_1", "1.0+2", true},
        {"1 0 1", "1.0.1", false},
        {"1..0...1", "1.0.1", false},
        {"1.0--beta", "1.0.beta", false},
        {"1.0b2", "1.0b10", true},
        {"v1.2", "v1.3", true},
        // empty texts and empty parts
        {"", "", false},
        {"", "1", true},
        {"1", "", false},
        {"1.", "1.0", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(bramble::isNewerVersion(row.current, row.candidate), row.newer)
            << "current \"" << row.current << "\", candidate \"" << row.candidate << "\"";
}

} // namespace
