/*
 * Checks how the list of packs on offer is filled, narrowed and searched. An offer comes in
 * through setPacks as JSON text or through setPacksFB as a list value, and each call that is
 * accepted replaces the packs held before. Store prices are applied afterwards and remove the
 * packs they do not cover, so a new offer has to be set to get those back. Warnings are counted to
 * tell an absent list, which clears the packs quietly, from a malformed one.
 */
#include "models/ModelPacks.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOProductInfo.hpp"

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
        // The log is reset through a static call on both sides of each test, and the listener is
        // attached only after the reset.
        bramble::Log::reset();
        log = utils_test::WarningLog::listen();
    }
    void TearDown() override { bramble::Log::reset(); }

    // Gives each pack as "id:productId" in the order held, so one comparison covers content and
    // order.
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

    // In this form an entry's own id becomes the product id, and the pack's id is its index in the
    // list: "credits_b" in second place becomes "1:credits_b".
    packs.setPacksFB(
        Value::array({Value::object({{"id", "credits_a"}}), Value::object({{"id", "credits_b"}})}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"0:credits_a", "1:credits_b"})) << "ids are the positions";

    for (const Value& none : {Value(nullptr), Value("")}) {
        // A list is set first, so that the empty result has to come from the call that follows.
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
    // A list is taken whole or not at all. An array value is refused here just as a text is
    // refused by setPacksFB below, and the four and three refusals give the seven warnings.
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

// Builds a store answer for one product; the product id is what ties it to a pack.
std::shared_ptr<bramble::VOProductInfo> price(const std::string& productId, double micros,
                                              const std::string& text = "1,99 €")
{
    auto info = std::make_shared<bramble::VOProductInfo>();
    info->setObject(Value::object({{"productId", productId},
                                   {"price_amount_micros", micros},
                                   {"price", text},
                                   {"price_currency_code", "EUR"}}));
    return info;
}

// The display order differs from the order of the list: 3, 1, 2 puts pack.a first, then pack.b,
// then pack.c. Product ids are still given in list order.
const char* kOffer = R"([{"id": "1", "product_id": "pack.c", "order": 3, "active": 1, "hard": 120},
                         {"id": "2", "product_id": "pack.a", "order": 1, "active": 0, "soft": 500},
                         {"id": "3", "product_id": "pack.b", "order": 2, "active": 1}])";

// The store's prices narrow the offer to the priced packs, in display order.
TEST_F(ModelPacksTest, StorePricesKeepOnlyThePricedPacksInDisplayOrder)
{
    packs.setPacks(kOffer);
    EXPECT_EQ(packs.getProductsIds(), (std::vector<std::string>{"pack.c", "pack.a", "pack.b"}));

    // The null entry and the unknown product are passed over, and pack.b goes because it has no
    // price. Although pack.a is inactive it stays, as only prices decide here.
    packs.setProductsInfos({price("pack.c", 1'990'000), nullptr, price("pack.unknown", 1),
                            price("pack.a", 4'990'000, "4,99 €")});
    EXPECT_EQ(ids(), (std::vector<std::string>{"2:pack.a", "1:pack.c"}));
    const auto small = packs.getPackByProductId("pack.c");
    ASSERT_NE(small, nullptr);
    // The price is the micros divided by a million: 1'990'000 gives 1.99.
    EXPECT_DOUBLE_EQ(small->price(), 1.99);
    EXPECT_DOUBLE_EQ(small->priceMicros(), 1'990'000);
    EXPECT_EQ(small->priceString(), "1,99 €");
    EXPECT_EQ(small->currency(), "EUR");
    EXPECT_DOUBLE_EQ(small->hard(), 120);
    EXPECT_DOUBLE_EQ(small->soft(), 0) << "a pack with hard and no soft leaves the soft currency alone";

    // Packs without a price are gone until the next offer.
    packs.setProductsInfos({});
    EXPECT_TRUE(packs.packs().empty());
    packs.setPacks(kOffer);
    EXPECT_EQ(packs.packs().size(), 3u);
}

TEST_F(ModelPacksTest, LookupsAnswerTheLastMatchOrACopyAndTheActiveOnes)
{
    // Both keys occur twice on purpose. For "pack.a" the second entry wins with 20, and for id "1"
    // the third wins with 30.
    packs.setPacks(R"([{"id": "1", "product_id": "pack.a", "hard": 10, "active": 1},
                       {"id": "2", "product_id": "pack.a", "hard": 20},
                       {"id": "1", "product_id": "pack.b", "hard": 30, "active": 1}])");
    EXPECT_DOUBLE_EQ(packs.getPackByProductId("pack.a")->hard(), 20);
    EXPECT_DOUBLE_EQ(packs.getPackById("1")->hard(), 30);
    EXPECT_EQ(packs.getPackById("9"), nullptr);
    EXPECT_EQ(packs.getPackByProductId(""), nullptr);

    // The pack itself, or a copy that leaves the offer alone.
    EXPECT_EQ(packs.getPackById("2"), packs.packs()[1]);
    auto copy = packs.getPackById("2", true);
    EXPECT_NE(copy, packs.packs()[1]);
    copy->setHard(99);
    EXPECT_DOUBLE_EQ(packs.packs()[1]->hard(), 20);

    // The second entry has no active field and is left out. The other two come back as copies in
    // list order.
    const auto active = packs.getClonedPacksByCond(ModelPacks::ifActive);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->productId(), "pack.a");
    EXPECT_EQ(active[1]->productId(), "pack.b");
    EXPECT_NE(active[0], packs.packs()[0]);
    EXPECT_EQ(packs.getClonedPacks().size(), 3u);
}

} // namespace
