/*
 * Feeds decodeCloudData one payload made elsewhere, then malformed ones, then ones that break a
 * limit. Decoding undoes Base64, LZMA, ROT128 and AMF3 in that order, and the bad payloads are
 * shaped to get past the earlier steps, so that the error names the step under test. Refusals are
 * looked up in the error text, in the fixture's captured log, or in both.
 */
#include "utils/cloud/decodeCloudData.hpp"

#include "game/utils/cloud/CloudDataFixture.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Base64.hpp"
#include "platform/core/Compression.hpp"
#include "utils/cloud/encodeCloudData.hpp"
#include "utils/security/ROT128.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Value;

class DecodeCloudDataTest : public cloud_test::CloudDataFixture {
protected:
    // An envelope around bytes that went through every step but the ones a case leaves out.
    static Value envelopeOf(platform::Bytes amf)
    {
        // Works in place on the by-value parameter, so the caller's bytes stay unscrambled.
        bramble::ROT128(&amf);
        return Value::object({{"save", platform::base64Encode(platform::lzmaCompress(amf))}});
    }
};

// {a: 1, b: "x"} in AMF3, scrambled, compressed with the unknown-length LZMA header and an end
// marker by another implementation, then in Base64.
TEST_F(DecodeCloudDataTest, ReadsAPayloadMadeElsewhere)
{
    auto object = bramble::decodeCloudData(
        Value::object({{"save", "XQAAgAD//////////wBFIsurmHSKzdINXNIyeiCdIf/+J7QA"}}));
    ASSERT_TRUE(object) << object.error();
    EXPECT_EQ(object.value(), Value::object({{"a", 1}, {"b", "x"}}));
}

TEST_F(DecodeCloudDataTest, MalformedPayloadsFailWithTheStepThatRefusedThem)
{
    const std::string good = bramble::encodeCloudData(sampleSave()).get("save").asString();
    platform::Bytes amf = platform::writeAmf3(sampleSave());
    // Compressed without the scrambling, so Base64 and LZMA succeed and the unscrambling step
    // spoils bytes that were plain AMF3.
    platform::Bytes unscrambled = platform::lzmaCompress(amf);
    struct Case {
        const char* name;
        Value envelope;
        const char* reason;
    };
    // The truncated case rounds half the length down to a multiple of four, for example 50 / 2 / 4
    // * 4 = 24. The cut text is then still whole Base64 groups, and the failure comes from LZMA.
    const std::vector<Case> cases = {
        {"no envelope", Value(nullptr), "no payload"},
        {"no payload", Value::object({{"hash", "00"}}), "no payload"},
        {"not Base64", Value::object({{"save", "****"}}), "not Base64"},
        {"empty payload", Value::object({{"save", ""}}), "does not uncompress"},
        {"Base64 of garbage", Value::object({{"save", "aGVsbG8gd29ybGQgaGVsbG8gd29ybGQ="}}),
         "does not uncompress"},
        {"truncated payload", Value::object({{"save", good.substr(0, good.size() / 2 / 4 * 4)}}),
         "does not uncompress"},
        {"not scrambled", Value::object({{"save", platform::base64Encode(unscrambled)}}),
         "does not read as AMF3"},
        {"cut AMF3", envelopeOf(platform::Bytes(amf.begin(), amf.begin() + amf.size() / 2)),
         "does not read as AMF3"},
        {"AMF3 of an unknown marker", envelopeOf({0x42}), "does not read as AMF3"},
    };
    for (const auto& c : cases) {
        // Without this, a warning left by an earlier case with the same reason would satisfy the
        // check below.
        _log->lines.clear();
        auto result = bramble::decodeCloudData(c.envelope);
        ASSERT_FALSE(result) << c.name;
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << c.name << ": " << result.error();
        EXPECT_TRUE(warned(c.reason)) << c.name;
    }
}

TEST_F(DecodeCloudDataTest, EveryStepIsCapped)
{
    // A payload of zeros compresses to almost nothing and would otherwise grow without bound.
    platform::Bytes zeros(1 << 20, 0x80);
    Value bomb = Value::object({{"save", platform::base64Encode(platform::lzmaCompress(zeros))}});
    bramble::CloudDataLimits limits;
    // 65536 bytes, a sixteenth of the 1 << 20 packed above, so the limit is passed long before the
    // data ends.
    limits.maxUncompressed = 64 << 10;
    auto tooLarge = bramble::decodeCloudData(bomb, limits);
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error().find("does not uncompress"), std::string::npos) << tooLarge.error();

    Value envelope = bramble::encodeCloudData(sampleSave());
    limits = {};
    // One character less than the valid text needs, so nothing but the length can cause the
    // refusal.
    limits.maxSaveText = envelope.get("save").asString().size() - 1;
    EXPECT_FALSE(bramble::decodeCloudData(envelope, limits));
    EXPECT_TRUE(warned("over the cap"));

    // Nested lists deeper than the reader allows.
    Value deep = Value::array();
    // Wraps the list 80 times, which gives 81 nested arrays with the empty one innermost.
    for (int i = 0; i < 80; ++i)
        deep = Value::array({deep});
    auto tooDeep = bramble::decodeCloudData(envelopeOf(platform::writeAmf3(deep)));
    ASSERT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.error().find("does not read as AMF3"), std::string::npos) << tooDeep.error();
}

} // namespace
