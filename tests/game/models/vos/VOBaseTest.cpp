/*
 * Checks the conversion rules that records share when they are filled from a plain value, then
 * runs one common contract over eight record types. The first half calls each reader directly with
 * a single key and compares the result with a table of inputs. The second half supplies, for each
 * type, a filled record and a fresh one, and hands the list of types to a typed test suite. The
 * readers return optionals, so a key that was not read can be told from one that holds 0, false or
 * an empty text.
 */
#include "models/vos/VOBase.hpp"

#include "support/models/RecordContract.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOConsumable.hpp"
#include "models/vos/VOSkill.hpp"
#include "models/vos/VOSkillConsumable.hpp"
#include "models/vos/VOSkillEffect.hpp"
#include "models/vos/VOSlot.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using bramble::VOBase;
using platform::Value;

namespace {

// Opens the shared readers so the fill rules can be checked one by one.
class Probe : public VOBase {
public:
    using VOBase::readBool;
    using VOBase::readInt;
    using VOBase::readNumber;
    using VOBase::readText;
    using VOBase::readUInt;
};

// Wraps a value under the key k, the one the reader checks ask for.
Value holding(Value v)
{
    return Value::object({{"k", std::move(v)}});
}

} // namespace

TEST(VOBaseTest, DefaultRecordIsEmpty)
{
    VOBase base;
    // The base record has no fields, so a fill with a real key leaves no trace in the plain form.
    base.setObject(holding(1));
    EXPECT_EQ(base.getObject(), Value::object());
    EXPECT_EQ(base.getJSON(), "{}");
    auto copy = base.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getObject(), Value::object());
}

TEST(VOBaseTest, MissingAndNullKeysAreNotRead)
{
    // Five ways to have nothing to read: no key, a null value, an undefined value, and two sources
    // that are not objects at all. Each must give an empty optional and not a converted 0.
    for (const Value& plain : {Value::object(), holding(nullptr), holding(Value::undefined()), Value(nullptr),
                               Value("not an object")}) {
        EXPECT_FALSE(Probe::readInt(plain, "k").has_value()) << platform::toJson(plain);
        EXPECT_FALSE(Probe::readUInt(plain, "k").has_value());
        EXPECT_FALSE(Probe::readNumber(plain, "k").has_value());
        EXPECT_FALSE(Probe::readText(plain, "k").has_value());
        EXPECT_FALSE(Probe::readBool(plain, "k").has_value());
    }
    // 0, "" and false are values like any other.
    EXPECT_EQ(Probe::readInt(holding(0), "k"), 0);
    EXPECT_EQ(Probe::readText(holding(""), "k"), "");
    EXPECT_EQ(Probe::readBool(holding(false), "k"), false);
}

TEST(VOBaseTest, BooleanIsTrueExactlyWhenTheIntegerConversionIsOne)
{
    struct Row {
        Value value;
        bool expected;
    };
    // The value is first turned into an integer and then compared with 1. So 1.9 is cut to 1 and
    // is true, 0.5 is cut to 0 and is false, and the text "true" is no number and is false as
    // well.
    const Row rows[] = {
        {true, true},   {1, true},   {"1", true},  {1.9, true},  {" 1 ", true},
        {false, false}, {0, false},  {2, false},   {-1, false},  {"true", false},
        {"yes", false}, {"", false}, {"0", false}, {0.5, false}, {"2", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Probe::readBool(holding(r.value), "k"), r.expected) << platform::toJson(r.value);
}

TEST(VOBaseTest, IntegersCutTheFractionAndReadTexts)
{
    struct Row {
        Value value;
        std::int32_t expected;
    };
    // The fraction is cut towards zero, so -2.7 gives -2 and not -3. Text may carry blanks, a
    // fraction or a hexadecimal prefix. What cannot be read as a number becomes 0 here and still
    // counts as read.
    const Row rows[] = {
        {2.7, 2},     {-2.7, -2}, {"42", 42}, {" 7 ", 7}, {"0x1F", 31},
        {"12.9", 12}, {"abc", 0}, {"", 0},    {true, 1},  {Value::array(), 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Probe::readInt(holding(r.value), "k"), r.expected) << platform::toJson(r.value);
    EXPECT_EQ(Probe::readUInt(holding("0xFF9C39"), "k"), 0xFF9C39u);
}

TEST(VOBaseTest, NumbersReadTextsAndSkipWhatIsNoNumber)
{
    struct Row {
        Value value;
        std::optional<double> expected;
    };
    // Unlike the integer reader, this one gives no value for "abc", "Infinity" or NaN. Empty text
    // is the exception to watch: it converts to 0 and is returned as a value.
    const Row rows[] = {
        {"1.5", 1.5},
        {".05", 0.05},
        {3, 3.0},
        {"1700000000", 1700000000.0},
        {"", 0.0},
        {"abc", std::nullopt},
        {"Infinity", std::nullopt},
        {NAN, std::nullopt},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Probe::readNumber(holding(r.value), "k"), r.expected) << platform::toJson(r.value);
}

TEST(VOBaseTest, TextsAreTheRuntimeConversion)
{
    EXPECT_EQ(Probe::readText(holding(12), "k"), "12");
    EXPECT_EQ(Probe::readText(holding(1.5), "k"), "1.5");
    EXPECT_EQ(Probe::readText(holding(true), "k"), "true");
}

// The contract over every stored record: a filled sample, and the fresh record a table model
// would apply it to.
namespace bramble::test {

// The names hold quotes, an apostrophe, a comma and a bracket, characters that break a text form
// built without escaping. The numbers differ from each other, so two swapped fields would show.
template <> struct RecordSample<VOUser> {
    static VOUser filled()
    {
        VOUser u;
        u.setAid("A-1");
        u.setNid("1000123");
        u.setFbToken("token-123");
        u.setFName("Ana \"Lou\"");
        u.setLName("O'Hara, (jr)");
        u.setEmail("ana@example.test");
        u.setLocale("fr");
        u.setFtu(1);
        u.setXp(537);
        u.setTicketsCount(3);
        u.setSoftMoney(1234);
        u.setHardMoney(56);
        u.setPaiements(2);
        u.setViralityActions(4);
        u.setTsTicket(1'699'999'000);
        u.setTsRegister(1'600'000'000);
        return u;
    }
    static VOUser fresh() { return VOUser(); }
};

// Every field of the plain form gets a value other than its default, so a key that is dropped on
// writing or reading cannot go unnoticed. Type and family are set too, though they are not part of
// that form.
template <> struct RecordSample<VOAnimal> {
    static VOAnimal filled()
    {
        VOAnimal a;
        a.setId(3);
        a.setType("pilot");
        a.setFamily("lamb");
        a.setName("Bé'la, \"x\")");
        a.setCoatColor(0xFF9C39);
        a.setEyesColor(0x2DF7B8);
        a.setSkinColor(0xFFFFFF);
        a.setBodySize(1.25);
        a.setHeadSize(0.9);
        a.setNoseSize(1.2);
        a.setAnimalsItemsIds({1000, 1002});
        a.setAdopted(true);
        a.setPurchased(true);
        a.setEquipped(true);
        a.setDateOfPurchase(1'699'990'000);
        return a;
    }
    static VOAnimal fresh() { return VOAnimal(); }
};

// These are the four keys of the item's plain form; the catalogue fields stay at their defaults.
template <> struct RecordSample<VOAnimalItem> {
    static VOAnimalItem filled()
    {
        VOAnimalItem i;
        i.setId(1002);
        i.setPurchased(true);
        i.setEquipped(true);
        i.setDateOfPurchase(1'699'999'970);
        return i;
    }
    static VOAnimalItem fresh() { return VOAnimalItem(); }
};

template <> struct RecordSample<VOSkillEffect> {
    static VOSkillEffect filled() { return VOSkillEffect("speed", 0.05); }
    static VOSkillEffect fresh() { return VOSkillEffect(); }
};

template <> struct RecordSample<VOSkill> {
    static VOSkill filled() { return VOSkill("agility", 70, 300); }
    static VOSkill fresh() { return VOSkill(); }
};

template <> struct RecordSample<VOSlot> {
    static VOSlot filled()
    {
        // Starting from the fresh slot gives both samples the same id. As a fill does not supply
        // it, different ids would make the two plain forms differ.
        VOSlot s = fresh();
        s.setGroupItem("head");
        s.setGroupColorization("coat");
        s.setGroupResizing("head");
        return s;
    }
    // The slot's id comes from whoever builds it, not from its plain form.
    static VOSlot fresh()
    {
        VOSlot s;
        s.setId("sHair");
        return s;
    }
};

template <> struct RecordSample<VOConsumable> {
    static VOConsumable filled()
    {
        VOConsumable c;
        c.setId("c1");
        c.setType("boost");
        return c;
    }
    static VOConsumable fresh() { return VOConsumable(); }
};

template <> struct RecordSample<VOSkillConsumable> {
    static VOSkillConsumable filled()
    {
        VOSkillConsumable c;
        c.setId("c2");
        c.setType("skill");
        // Two effects are used so that both the nested records and their order take part in the
        // check.
        c.setSkillsEffect({VOSkillEffect("attack", 0.05), VOSkillEffect("speed", 0.1)});
        return c;
    }
    static VOSkillConsumable fresh() { return VOSkillConsumable(); }
};

using Records = ::testing::Types<VOUser, VOAnimal, VOAnimalItem, VOSkillEffect, VOSkill, VOSlot, VOConsumable,
                                 VOSkillConsumable>;
// A further record type needs a RecordSample specialisation above and a place in the type list;
// without the second, the suite is simply not run for it.
INSTANTIATE_TYPED_TEST_SUITE_P(Records, RecordContractTest, Records);

} // namespace bramble::test
