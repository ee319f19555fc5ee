/*
 * Pins how the ticket price and time fall back to their defaults, and which setting stands behind
 * each store address.
 */
#include "config/ConfigApplication.hpp"

#include "game/config/ConfigFixture.hpp"

namespace {

using bramble::ConfigApplication;

class ConfigApplicationTest : public testing_support::ConfigFixture {};

TEST_F(ConfigApplicationTest, TicketValuesFallBackWhenNotPositive)
{
    EXPECT_EQ(ConfigApplication::TICKET_PRICE(), 10);
    EXPECT_EQ(ConfigApplication::TICKET_TIME(), 600);
    struct Row {
        int set, price, time;
    };
    // Each number goes to both setters: 15 is kept by both, while 0 and -5 give the defaults, 10
    // and 600. 1 is the smallest integer that is kept.
    const std::vector<Row> rows = {{15, 15, 15}, {0, 10, 600}, {-5, 10, 600}, {1, 1, 1}, {900, 900, 900}};
    for (const Row& row : rows) {
        ConfigApplication::setTICKET_PRICE(row.set);
        ConfigApplication::setTICKET_TIME(row.set);
        EXPECT_EQ(ConfigApplication::TICKET_PRICE(), row.price) << row.set;
        EXPECT_EQ(ConfigApplication::TICKET_TIME(), row.time) << row.set;
    }
    // A value other than the default is stored first, so the 10 read afterwards shows that reset()
    // dropped it.
    ConfigApplication::setTICKET_PRICE(25);
    ConfigApplication::reset();
    EXPECT_EQ(ConfigApplication::TICKET_PRICE(), 10);
}

TEST_F(ConfigApplicationTest, StoreAddressesAreSettings)
{
    EXPECT_EQ(ConfigApplication::URL_STORE_WEB(), "https://social.test/game");
    // The two iOS getters are easy to swap: this one reads store.ios.reviewUrl, and
    // URL_STORE_IOS_NEW reads store.ios.url.
    EXPECT_EQ(ConfigApplication::URL_STORE_IOS(), "https://store.test/ios/review");
    EXPECT_EQ(ConfigApplication::URL_STORE_IOS_NEW(), "https://store.test/ios");
    EXPECT_EQ(ConfigApplication::URL_STORE_ANDROID(), "https://store.test/android");
}

} // namespace
