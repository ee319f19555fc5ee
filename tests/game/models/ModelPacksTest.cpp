#include "models/ModelPacks.hpp"

#include "fw/tools/loggers/Log.hpp"

#include "game/utils/WarningLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::ModelPacks;
using platform::Value;

class ModelPacksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bramble::Log::reset();
        log = utils_test::WarningLog::listen();
    }
    void TearDown() override { bramble::Log::reset(); }

    std::vector<std::string> ids() const
    {
        std::vector<std::string> found;
        for (const auto& pack : packs.packs())
            found.push_back(pack->id() + ":" + pack->productId());
        return found;
    }

    ModelPacks packs;
    std::shared_ptr<utils_test::WarningLog> log;
};

TEST_F(ModelPacksTest, PhonesReadTheJsonTextAndTheOtherBuildsTheList)
{
    packs.setPacks(R"([{"id": "3", "product_id": "pack.small"}, {"id": "4", "product_id": "pack.big"}])");
    EXPECT_EQ(ids(), (std::vector<std::string>{"3:pack.small", "4:pack.big"}));

    packs.setPacksFB(
        Value::array({Value::object({{"id", "credits_a"}}), Value::object({{"id", "credits_b"}})}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"0:credits_a", "1:credits_b"})) << "ids are the positions";

    for (const Value& none : {Value(nullptr), Value("")}) {
        packs.setPacksFB(Value::array({Value::object()}));
        packs.setPacks(none);
        EXPECT_TRUE(packs.packs().empty());
    }
    packs.setPacks(R"([{"id": "3"}])");
    packs.setPacksFB(nullptr);
    EXPECT_TRUE(packs.packs().empty());
    EXPECT_TRUE(log->lines.empty());
}

// A configuration that does not list packs leaves the packs on offer as they were.
TEST_F(ModelPacksTest, AMalformedListKeepsThePacksWithAWarning)
{
    packs.setPacks(R"([{"id": "3", "product_id": "pack.small"}])");
    for (const Value& iaps :
         {Value("[{\"id\": "), Value("{\"id\": 3}"), Value("[1, 2]"), Value(Value::array())}) {
        packs.setPacks(iaps);
        EXPECT_EQ(ids(), std::vector<std::string>{"3:pack.small"}) << iaps.toText();
    }
    for (const Value& credits : {Value("[]"), Value::array({Value::object(), Value("x")}), Value(12)}) {
        packs.setPacksFB(credits);
        EXPECT_EQ(ids(), std::vector<std::string>{"3:pack.small"}) << credits.toText();
    }
    EXPECT_EQ(log->lines.size(), 7u);
}

} // namespace
