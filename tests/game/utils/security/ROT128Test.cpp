#include "utils/security/ROT128.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using bramble::ROT128;
using platform::Bytes;

TEST(ROT128Test, FlipsTheTopBitOfEveryByteInPlace)
{
    Bytes buffer{0, 127, 128, 255};
    const std::uint8_t* storage = buffer.data();
    Bytes* result = ROT128(&buffer);
    EXPECT_EQ(result, &buffer);
    EXPECT_EQ(buffer.data(), storage);
    EXPECT_EQ(buffer, (Bytes{128, 255, 0, 127}));
}

TEST(ROT128Test, TwiceGivesBackEveryByte)
{
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    Bytes buffer = all;
    ROT128(&buffer);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(buffer[static_cast<std::size_t>(i)], (i + 128) % 256) << "byte " << i;
    ROT128(&buffer);
    EXPECT_EQ(buffer, all);
}

TEST(ROT128Test, EveryLengthFlipsEveryByte)
{
    // Whole words and the bytes after the last one alike.
    for (std::size_t length = 1; length <= 19; ++length) {
        Bytes buffer(length);
        for (std::size_t i = 0; i < length; ++i)
            buffer[i] = static_cast<std::uint8_t>(i * 37);
        ROT128(&buffer);
        for (std::size_t i = 0; i < length; ++i)
            ASSERT_EQ(buffer[i], static_cast<std::uint8_t>(i * 37 + 128))
                << "length " << length << ", byte " << i;
    }
}

TEST(ROT128Test, EmptyStaysEmptyAndNoneStaysNone)
{
    Bytes empty;
    EXPECT_EQ(ROT128(&empty), &empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(ROT128(nullptr), nullptr);
}

} // namespace
