#include "Crypto.hpp"

#include <gtest/gtest.h>

namespace service_tests {

TEST(Crypto, HmacSha256MatchesTheStandardsVectors)
{
    // RFC 4231, test cases 1 and 2.
    EXPECT_EQ(cloudsvc::hmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(cloudsvc::hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

} // namespace service_tests
