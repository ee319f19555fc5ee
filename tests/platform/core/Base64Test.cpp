#include "platform/core/Base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using platform::base64Decode;
using platform::base64Encode;
using platform::Bytes;

namespace {

Bytes bytesOf(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}

} // namespace

TEST(Base64, Rfc4648Vectors)
{
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
        auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), bytesOf(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips)
{
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<std::uint8_t>(255 - i));
    std::string text = base64Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    auto decoded = base64Decode(text);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value(), all);
}

TEST(Base64, AcceptsMissingPaddingAndWhitespace)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Zg", "f"},
        {"Zm8", "fo"},
        {"Zm9vYmE", "fooba"},
        {"Zm9v\r\nYmFy\n", "foobar"},
        {" Zm9v\tYg = = ", "foob"},
        {"\n", ""},
    };
    for (const auto& [text, plain] : cases) {
        auto decoded = base64Decode(text);
        ASSERT_TRUE(decoded.ok()) << text << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), bytesOf(plain)) << text;
    }
}

TEST(Base64, RejectsMalformedText)
{
    const std::string_view cases[] = {
        "Z",            // one character cannot hold a byte
        "Zm9vY",        // nor can one after a full group
        "Zg=",          // padding started but not completed
        "Zg===",        // too much padding
        "Zm9v=",        // padding after a full group
        "=Zg",          // padding first
        "Zg==Zg==",     // data after padding
        "Zm9*",         // outside the alphabet
        "Zm-_",         // the URL-safe alphabet is another format
        "Zm9v\xC3\xA9", // non-ASCII
        "Zh==",         // leftover bits set: not what any encoder writes
        "Zm9=",
    };
    for (std::string_view text : cases) {
        auto decoded = base64Decode(text);
        EXPECT_FALSE(decoded.ok()) << text;
        EXPECT_FALSE(decoded.error().empty()) << text;
    }
}
