#include "models/ModelMarketing.hpp"

#include "fw/tools/loggers/Log.hpp"

#include "game/utils/WarningLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::ModelMarketing;
using platform::Value;

std::vector<std::string> keysOf(const ModelMarketing& marketing)
{
    std::vector<std::string> found;
    for (const auto& setting : marketing.settings())
        found.push_back(setting.key + "=" + setting.value.toText());
    return found;
}

TEST(ModelMarketingTest, KeepsTheServersSettingsAndNothingOfAMalformedList)
{
    bramble::Log::reset();
    auto log = utils_test::WarningLog::listen();
    ModelMarketing marketing;
    marketing.setMarketing(
        R"([{"key": "pub_races", "value": 3}, null, {"value": 4}, {"key": "rate_races", "value": "5"}])");
    EXPECT_EQ(keysOf(marketing), (std::vector<std::string>{"pub_races=3", "rate_races=5"}));
    EXPECT_TRUE(log->lines.empty());

    for (const Value& marketingValue :
         {Value("[{\"key\""), Value("{\"key\": \"a\"}"), Value(Value::array())}) {
        marketing.setMarketing(R"([{"key": "pub_races", "value": 3}])");
        marketing.setMarketing(marketingValue);
        EXPECT_TRUE(marketing.settings().empty()) << marketingValue.toText();
    }
    EXPECT_EQ(log->lines.size(), 3u);

    marketing.setMarketing(R"([{"key": "pub_races", "value": 3}])");
    marketing.setMarketing(nullptr);
    EXPECT_TRUE(marketing.settings().empty());
    EXPECT_EQ(log->lines.size(), 3u) << "no list is no fault";
    bramble::Log::reset();
}

} // namespace
