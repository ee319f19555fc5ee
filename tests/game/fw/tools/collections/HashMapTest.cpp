/*
 * Pins down the map's rules for nulls, counts and equality. A null value is stored and listed by
 * keys(), yet containsKey() and remove() treat its key as absent. length() grows with each put
 * that finds no value or a null one, so it can run ahead of the number of keys. For values that
 * can be compared the map also counts how many keys hold each, which is what containsValue()
 * answers from.
 */
#include "fw/tools/collections/HashMap.hpp"

#include "fw/tools/log/Stringifier.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using bramble::HashMap;
using platform::Value;
using ::testing::UnorderedElementsAre;

TEST(HashMapTest, PutOnPresentKeyReplacesAndKeepsTheCount)
{
    HashMap<std::string, Value> map;
    EXPECT_EQ(map.put("a", 1), std::nullopt);
    // put() hands back the value it replaced, here the 1 from the line before; with nothing to
    // replace it gives nullopt.
    EXPECT_EQ(map.put("a", 2), std::optional<Value>(1));
    EXPECT_EQ(map.length(), 1u);
    EXPECT_FALSE(map.empty());
    EXPECT_TRUE(map.containsKey("a"));
    EXPECT_EQ(map.get("a"), std::optional<Value>(2));
    EXPECT_THAT(map.keys(), UnorderedElementsAre("a"));
    // The replaced value must leave the value counts too.
    EXPECT_FALSE(map.containsValue(1));
    EXPECT_TRUE(map.containsValue(2));
}

TEST(HashMapTest, KeyHoldingNullIsStoredAndCountedButNotPresent)
{
    HashMap<std::string, Value> map;
    EXPECT_EQ(map.put("a", nullptr), std::nullopt);
    // The key holds null and so passes for absent: this put counts again, giving length 2 for one
    // key.
    EXPECT_EQ(map.put("a", nullptr), std::nullopt);
    EXPECT_EQ(map.length(), 2u);
    EXPECT_THAT(map.keys(), UnorderedElementsAre("a"));
    EXPECT_FALSE(map.containsKey("a"));
    ASSERT_TRUE(map.get("a").has_value()); // stored, unlike a missing key
    EXPECT_TRUE(map.get("a")->isNull());
    EXPECT_EQ(map.get("missing"), std::nullopt);
    // A key that holds null is not removed: it stays listed and the length stays as it was.
    EXPECT_EQ(map.remove("a"), std::nullopt);
    EXPECT_EQ(map.length(), 2u);
    EXPECT_THAT(map.keys(), UnorderedElementsAre("a"));

    // A value over the stored null counts once more; removing it then takes one off.
    EXPECT_EQ(map.put("a", "x"), std::nullopt);
    EXPECT_EQ(map.length(), 3u);
    EXPECT_EQ(map.remove("a"), std::optional<Value>("x"));
    // The two null puts are still counted though no key is left, so length() does not tell how
    // many keys there are once a null has been put twice.
    EXPECT_EQ(map.length(), 2u);
    EXPECT_TRUE(map.keys().empty());
    EXPECT_EQ(map.get("a"), std::nullopt);
}

TEST(HashMapTest, PendingLoadsAreCountedWhileTheirValuesAreNull)
{
    // The start-up step puts every expected id with null, waits on length, then reads keys.
    HashMap<std::string, Value> pending;
    // Each id is put once, so length equals the number of keys here; putting one again while it
    // still holds null would count it twice.
    for (const char* id : {"config", "races", "worlds"})
        pending.put(id, Value());
    EXPECT_EQ(pending.length(), 3u);
    EXPECT_THAT(pending.keys(), UnorderedElementsAre("config", "races", "worlds"));
    EXPECT_THAT(pending.values(), UnorderedElementsAre(Value(), Value(), Value()));
    // Null is found as a value, although containsKey() would deny the keys that hold it.
    EXPECT_TRUE(pending.containsValue(Value()));
}

TEST(HashMapTest, ValueCountsFollowEveryKeyThatHoldsTheValue)
{
    HashMap<int, std::string> map;
    map.put(1, "v");
    map.put(2, "v");
    map.put(3, "w");
    // Two keys hold v, so its count goes from 2 to 1 here and to 0 at the second removal; only
    // then does containsValue() turn false.
    EXPECT_EQ(map.remove(1), std::optional<std::string>("v"));
    EXPECT_TRUE(map.containsValue("v"));
    EXPECT_EQ(map.remove(2), std::optional<std::string>("v"));
    EXPECT_FALSE(map.containsValue("v"));
    EXPECT_TRUE(map.containsValue("w"));
    // Replacing a present key's value takes the old value's count down.
    map.put(3, "x");
    EXPECT_FALSE(map.containsValue("w"));
    // Three puts less two removals; replacing the value of key 3 added nothing.
    EXPECT_EQ(map.length(), 1u);
}

TEST(HashMapTest, ClearEmptiesEverything)
{
    HashMap<std::string, Value> map;
    map.put("a", 1);
    // A null entry has a count among the values as well, and clear() has to drop that too.
    map.put("b", nullptr);
    map.clear();
    EXPECT_EQ(map.length(), 0u);
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.keys().empty());
    EXPECT_TRUE(map.values().empty());
    EXPECT_FALSE(map.containsValue(1));
    EXPECT_FALSE(map.containsValue(nullptr));
}

TEST(HashMapTest, NullKeysAreProgrammingErrors)
{
    // A Value key can itself be null or undefined, so the check happens at run time and refuses
    // both.
    HashMap<Value, int> map;
    map.put(Value(1), 10);
    struct Row {
        std::function<void()> call;
        const char* message;
    };
    // remove() reports a null key with the text of containsKey(), so the message alone does not
    // tell the two calls apart.
    const Row rows[] = {
        {[&] { map.put(Value(), 1); }, ".put() failed. key can't be null"},
        {[&] { map.get(Value::undefined()); }, ".get() failed. key can't be null"},
        {[&] { map.containsKey(nullptr); }, ".containsKey() failed. key can't be null"},
        {[&] { map.remove(nullptr); }, ".containsKey() failed. key can't be null"},
    };
    for (const Row& row : rows) {
        try {
            row.call();
            // Without this a call that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error for " << row.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
    // A refused put must leave the map as it was, with just the entry made before the rows.
    EXPECT_EQ(map.length(), 1u);

    HashMap<const int*, int> byPointer;
    EXPECT_THROW(byPointer.put(nullptr, 1), std::invalid_argument);
}

TEST(HashMapTest, ValueKeysCompareByValueAndNumbersByNumericValue)
{
    HashMap<Value, std::string> map;
    // Three puts give length 2: the 1.0 overwrites the entry of 1, so looking up the integer finds
    // the later text.
    map.put(Value(1), "int");
    map.put(Value(1.0), "double"); // the same key
    map.put(Value("1"), "text");   // another key
    EXPECT_EQ(map.length(), 2u);
    EXPECT_EQ(map.get(Value(1)), std::optional<std::string>("double"));
    EXPECT_EQ(map.get(Value("1")), std::optional<std::string>("text"));
}

TEST(HashMapTest, PointerValuesUseNullptrAsNull)
{
    HashMap<std::string, std::shared_ptr<int>> map;
    auto shared = std::make_shared<int>(7);
    map.put("a", shared);
    // Shared pointers compare by address, so a and b hold one value with a count of 2.
    map.put("b", shared);
    map.put("c", nullptr);
    EXPECT_TRUE(map.containsKey("a"));
    EXPECT_FALSE(map.containsKey("c"));
    EXPECT_EQ(map.remove("a"), std::optional<std::shared_ptr<int>>(shared));
    EXPECT_TRUE(map.containsValue(shared)); // "b" still holds it
    EXPECT_EQ(map.remove("c"), std::nullopt);
    // Three puts, the null one included, less the removal of a; removing c took nothing off.
    EXPECT_EQ(map.length(), 2u);
}

TEST(HashMapTest, ComparableRecordsAndFunctionsCanBeValues)
{
    // Has equality but no hash, so counting such values must manage with == alone.
    struct Record {
        int id;
        bool operator==(const Record&) const = default;
    };
    HashMap<std::string, Record> records;
    // Two equal records under different keys count as one value held twice, so removing a leaves
    // it present.
    records.put("a", {1});
    records.put("b", {1});
    records.remove("a");
    EXPECT_TRUE(records.containsValue({1}));
    records.remove("b");
    EXPECT_FALSE(records.containsValue({1}));

    // Functions cannot be compared, so no per-value counts; an empty function is null.
    HashMap<std::string, std::function<int()>> callbacks;
    callbacks.put("f", [] { return 3; });
    callbacks.put("none", nullptr);
    EXPECT_TRUE(callbacks.containsKey("f"));
    EXPECT_FALSE(callbacks.containsKey("none"));
    EXPECT_EQ((*callbacks.get("f"))(), 3);
    EXPECT_EQ(callbacks.length(), 2u);
}

TEST(HashMapTest, TextFormComesFromTheStringifier)
{
    HashMap<std::string, int> map;
    EXPECT_EQ(map.toString(), "fw.tools.collections::HashMap");

    struct Fixed final : bramble::StringifierStrategy {
        // Gives 1 only when the reference carries an address, which shows that toString() passes
        // the strategy a real object.
        std::string stringify(const bramble::ObjectRef& v) const override
        {
            return "fixed:" + std::to_string(v.address() != nullptr);
        }
    };
    // The strategy is static and would leak into later tests. The check below is not fatal, so the
    // line that puts it back runs even when the check fails.
    auto saved = bramble::Stringifier::strategy;
    bramble::Stringifier::strategy = std::make_shared<Fixed>();
    EXPECT_EQ(map.toString(), "fixed:1");
    bramble::Stringifier::strategy = saved;
}
