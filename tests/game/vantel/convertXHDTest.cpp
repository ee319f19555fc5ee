/*
 * Checks that a length is divided by the product of the two factors in the registry, and that the
 * conversion throws while they are unset or zero.
 */
#include "vantel/convertXHD.hpp"

#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bramble {
namespace {

TEST(convertXHDTest, DividesByTheFactorsStoredInTheRegistry)
{
    GetVantelAssets::reset();
    ScaleFactor::reset();
    EXPECT_THROW(convertXHD(1920), std::logic_error);

    // A 1024 x 768 stage: "HD", scale factor 0.9375.
    GetVantelAssets::setTextureFactor(2);
    // 2 x 0.9375 = 1.875, so 1920 / 1.875 = 1024 and 1280 / 1.875 = 682.67 to two places.
    GetVantelAssets::setScaleFactor(0.9375);
    EXPECT_DOUBLE_EQ(convertXHD(1920), 1024);
    EXPECT_NEAR(convertXHD(1280), 682.67, 0.005);
    EXPECT_EQ(ScaleFactor::scaleFactor(), 0) << "the registry alone is read";

    GetVantelAssets::setScaleFactor(0);
    EXPECT_THROW(convertXHD(1), std::logic_error);
    GetVantelAssets::reset();
}

} // namespace
} // namespace bramble
