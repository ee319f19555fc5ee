/*
 * Encodes the fixture's sample save and checks the envelope's fields, then passes it to
 * verifyCloudData and decodeCloudData to prove that the parts agree. The salt position in "index"
 * comes from the installed random source, which one test replaces with scripted draws.
 */
#include "utils/cloud/encodeCloudData.hpp"

#include "game/utils/cloud/CloudDataFixture.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/verifyCloudData.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Value;

class EncodeCloudDataTest : public cloud_test::CloudDataFixture {};

TEST_F(EncodeCloudDataTest, DecodingGivesBackAnEqualObject)
{
    Value envelope = bramble::encodeCloudData(sampleSave());
    ASSERT_TRUE(bramble::verifyCloudData(envelope));
    auto back = bramble::decodeCloudData(envelope);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back.value(), sampleSave());
}

TEST_F(EncodeCloudDataTest, WritesTheSixFieldsInOrder)
{
    Value envelope = bramble::encodeCloudData(sampleSave());
    // Comparing the whole list pins the order as well as the names, and rejects a seventh field.
    EXPECT_EQ(envelope.keys(),
              (std::vector<std::string>{"timestamp", "index", "save", "hash", "hashVersion", "tmp_credits"}));
    EXPECT_EQ(envelope.get("timestamp"), Value(kNow));
    EXPECT_EQ(envelope.get("hashVersion"), Value("1.0.0"));
    EXPECT_TRUE(envelope.get("tmp_credits").isNull());
    const std::string& hash = envelope.get("hash").asString();
    // A SHA-1 digest has 20 bytes, written as 40 hexadecimal digits; the next check also demands
    // lower case.
    EXPECT_EQ(hash.size(), 40u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
    EXPECT_EQ(envelope.get("save").asString().find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

TEST_F(EncodeCloudDataTest, DrawsTheSaltPositionFromTheRandomSourceAndVerifiesForEach)
{
    struct Case {
        double draw;
        int index;
    };
    // The expected index is the draw times seven, rounded down: 0.142 gives 0.994 and so 0, 0.143
    // gives 1.001 and so 1. A draw of 1.0 would give 7, one past the last position, and must land
    // on 6.
    const std::vector<Case> cases = {{0.0, 0}, {0.142, 0}, {0.143, 1}, {0.3, 2}, {0.5, 3},
                                     {0.6, 4}, {0.8, 5},   {0.999, 6}, {1.0, 6}};
    for (const auto& c : cases) {
        platform::ScriptedRandom random({c.draw});
        platform::installRandom(&random);
        Value envelope = bramble::encodeCloudData(sampleSave());
        EXPECT_EQ(envelope.get("index"), Value(c.index)) << "draw " << c.draw;
        EXPECT_TRUE(bramble::verifyCloudData(envelope)) << "index " << c.index;
    }
    // The last scripted source went out of scope with its loop turn, so the fixture's own must be
    // back before anything draws again.
    platform::installRandom(&_random);
}

TEST_F(EncodeCloudDataTest, AnEmptyOrScalarObjectTravelsToo)
{
    // The root of a payload need not be an object; null and a bare text must survive the round
    // trip too.
    for (const Value& object : {Value::object(), Value(nullptr), Value("text")}) {
        Value envelope = bramble::encodeCloudData(object);
        ASSERT_TRUE(bramble::verifyCloudData(envelope));
        auto back = bramble::decodeCloudData(envelope);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back.value(), object);
    }
}

} // namespace
