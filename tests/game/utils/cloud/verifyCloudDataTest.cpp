/*
 * Checks which changes to a signed envelope make verifyCloudData answer false and which it
 * ignores. The payload text, the salt position and the hash depend on each other, so altering one
 * of them breaks the match, while the other fields may change freely. Most tests start from a
 * fresh encodeCloudData envelope, and the table of defects also checks the warning, which tells a
 * wrong hash from an unusable field.
 */
#include "utils/cloud/verifyCloudData.hpp"

#include "game/utils/cloud/CloudDataFixture.hpp"
#include "utils/cloud/CloudDataLimits.hpp"
#include "utils/cloud/encodeCloudData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Value;

class VerifyCloudDataTest : public cloud_test::CloudDataFixture {};

// Signed by hand with SHA-1 over the reversed payload, salt 2 and the payload's length.
TEST_F(VerifyCloudDataTest, AcceptsAnEnvelopeSignedElsewhere)
{
    // These three fields are enough to verify; the timestamp and the version may be absent.
    Value envelope = Value::object({{"index", 2},
                                    {"save", "XQAAgAD//////////wBFIsurmHSKzdINXNIyeiCdIf/+J7QA"},
                                    {"hash", "0438a7ed86157cd83a6ec111324671208f78914d"}});
    EXPECT_TRUE(bramble::verifyCloudData(envelope));
    // Position 3 is within range, so the refusal comes from the hash made with salt 2.
    envelope.set("index", 3);
    EXPECT_FALSE(bramble::verifyCloudData(envelope));
}

TEST_F(VerifyCloudDataTest, EveryDefectAnswersFalse)
{
    struct Case {
        const char* name;
        std::function<void(Value&)> tamper;
        const char* warning;
    };
    // Moving the salt position modulo 7 keeps it between 0 and 6 (6 becomes 0), so that case fails
    // on the hash and not on the range. The large position 4294967299 is 2^32 + 3: cut to 32 bits
    // it would pass as 3, so the range must be checked on the full number.
    const std::vector<Case> cases = {
        {"one payload character changed",
         [](Value& e) {
             std::string save = e.get("save").asString();
             // 'A' turns into 'B' and any other character into 'A', so the text surely changes
             // while its length and alphabet stay valid.
             save[save.size() / 2] = save[save.size() / 2] == 'A' ? 'B' : 'A';
             e.set("save", save);
         },
         "hash does not match"},
        {"one payload character more", [](Value& e) { e.set("save", e.get("save").asString() + "A"); },
         "hash does not match"},
        {"one hash digit changed",
         [](Value& e) {
             std::string hash = e.get("hash").asString();
             hash[0] = hash[0] == '0' ? '1' : '0';
             e.set("hash", hash);
         },
         "hash does not match"},
        {"hash in upper case",
         [](Value& e) {
             std::string hash = e.get("hash").asString();
             // The hash comparison is case-sensitive. The lambda takes unsigned char because
             // toupper is undefined for negative values other than EOF.
             std::transform(hash.begin(), hash.end(), hash.begin(),
                            [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
             e.set("hash", hash);
         },
         "hash does not match"},
        {"another salt position", [](Value& e) { e.set("index", (e.get("index").toInt() + 1) % 7); },
         "hash does not match"},
        {"salt position 7", [](Value& e) { e.set("index", 7); }, "out of range"},
        {"salt position -1", [](Value& e) { e.set("index", -1); }, "out of range"},
        {"salt position far outside the int range", [](Value& e) { e.set("index", 4294967299.0); },
         "out of range"},
        {"no salt position", [](Value& e) { e.remove("index"); }, "out of range"},
        {"no payload", [](Value& e) { e.remove("save"); }, "no payload"},
        {"payload not a text", [](Value& e) { e.set("save", 12); }, "no payload"},
        {"no hash", [](Value& e) { e.remove("hash"); }, "no hash"},
        {"null hash", [](Value& e) { e.set("hash", nullptr); }, "no hash"},
        {"not an object",
         [](Value& e) {
             // Assigning through the reference replaces the whole envelope, not a field of it.
             e = Value::array({1, 2});
         },
         "not an object"},
    };
    const Value original = bramble::encodeCloudData(sampleSave());
    // Shows that the untouched envelope passes, so each refusal below is due to its own change.
    ASSERT_TRUE(bramble::verifyCloudData(original));
    for (const auto& c : cases) {
        Value envelope = original;
        c.tamper(envelope);
        _log->lines.clear();
        EXPECT_FALSE(bramble::verifyCloudData(envelope)) << c.name;
        EXPECT_TRUE(warned(c.warning)) << c.name;
    }
}

TEST_F(VerifyCloudDataTest, FieldsOutsideTheSignatureMayChange)
{
    Value envelope = bramble::encodeCloudData(sampleSave());
    envelope.set("timestamp", 5);
    envelope.set("hashVersion", "9.9.9");
    envelope.set("tmp_credits", Value::object({{"credits_1", 100}, {"credits_2", 5}}));
    EXPECT_TRUE(bramble::verifyCloudData(envelope));
    // A signed envelope stays valid even when an unsigned field is missing altogether.
    envelope.remove("hashVersion");
    EXPECT_TRUE(bramble::verifyCloudData(envelope));
}

TEST_F(VerifyCloudDataTest, NoEnvelopeIsInvalidWithoutAWarning)
{
    EXPECT_FALSE(bramble::verifyCloudData(Value(nullptr)));
    EXPECT_FALSE(bramble::verifyCloudData(Value::undefined()));
    // Null and undefined count as having no envelope and stay silent, unlike the array in the
    // table above, which is reported as not an object.
    EXPECT_TRUE(_log->lines.empty());
}

TEST_F(VerifyCloudDataTest, APayloadOverTheCapIsRefusedBeforeHashing)
{
    Value envelope = bramble::encodeCloudData(sampleSave());
    // One character over the default limit. The old hash would not match this text either, so only
    // the warning shows that the length check came first.
    envelope.set("save", std::string(bramble::CloudDataLimits{}.maxSaveText + 1, 'A'));
    EXPECT_FALSE(bramble::verifyCloudData(envelope));
    EXPECT_TRUE(warned("over the cap"));
}

} // namespace
