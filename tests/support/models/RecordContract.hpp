/*
 * Defines one typed suite that runs the same four checks on each record type it is instantiated
 * for. The checks compare plain forms from getObject, so a field that getObject leaves out is not
 * covered.
 */
#pragma once

#include "support/models/RecordFixture.hpp"
#include "models/vos/IVOBase.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Value.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bramble::test {

// What every stored record promises. A test file gives, per record, a filled sample and the fresh
// record a table model would apply it to:
//     template <> struct RecordSample<VOUser> { static VOUser filled(); static VOUser fresh(); };
// and instantiates the suite over its records with INSTANTIATE_TYPED_TEST_SUITE_P.
template <class T> struct RecordSample;

// The base fixture stops the clock, so samples built at different moments in a test read the same
// time from it.
template <class T> class RecordContractTest : public RecordFixture {
};

TYPED_TEST_SUITE_P(RecordContractTest);

TYPED_TEST_P(RecordContractTest, PlainFormRoundTripsThroughAFreshRecord)
{
    const TypeParam source = RecordSample<TypeParam>::filled();
    TypeParam target = RecordSample<TypeParam>::fresh();
    // If the two forms were equal, the round trip would pass even with a setObject that did
    // nothing.
    ASSERT_NE(target.getObject(), source.getObject()) << "the sample must differ from a fresh record";
    target.setObject(source.getObject());
    EXPECT_EQ(target.getObject(), source.getObject());
}

TYPED_TEST_P(RecordContractTest, JsonParsesBackToThePlainForm)
{
    const TypeParam source = RecordSample<TypeParam>::filled();
    auto parsed = platform::parseJson(source.getJSON());
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value(), source.getObject());
}

TYPED_TEST_P(RecordContractTest, AbsentOrNullKeysChangeNothing)
{
    TypeParam record = RecordSample<TypeParam>::filled();
    const platform::Value before = record.getObject();
    platform::Value nulls = platform::Value::object();
    for (const std::string& key : before.keys())
        nulls.set(key, nullptr);
    // Three cases: keys absent, every key present but null, and null in place of the object.
    for (const platform::Value& plain : {platform::Value::object(), nulls, platform::Value(nullptr)}) {
        record.setObject(plain);
        EXPECT_EQ(record.getObject(), before) << platform::toJson(plain);
    }
}

TYPED_TEST_P(RecordContractTest, CloneIsAnEqualIndependentCopy)
{
    const TypeParam source = RecordSample<TypeParam>::filled();
    std::shared_ptr<IVOBase> copy = source.clone();
    ASSERT_NE(dynamic_cast<TypeParam*>(copy.get()), nullptr) << "a clone keeps the record's class";
    EXPECT_EQ(copy->getObject(), source.getObject());
    // Overwriting the copy shows up in the source if the two share state.
    copy->setObject(RecordSample<TypeParam>::fresh().getObject());
    EXPECT_EQ(copy->getObject(), RecordSample<TypeParam>::fresh().getObject());
    EXPECT_EQ(source.getObject(), RecordSample<TypeParam>::filled().getObject());
}

// A test added above must be listed here too, or googletest reports it as forgotten.
REGISTER_TYPED_TEST_SUITE_P(RecordContractTest, PlainFormRoundTripsThroughAFreshRecord,
                            JsonParsesBackToThePlainForm, AbsentOrNullKeysChangeNothing,
                            CloneIsAnEqualIndependentCopy);

} // namespace bramble::test
