/*
 * Checks a key-value store kept in a JSON file, mostly by writing through one store object and
 * reading through another opened later on the same folder. Inner blocks play the part of a
 * restart: the first store is destroyed before the next is opened, so what the second one sees
 * must have come from the disk. The damage test instead puts a bad entry at the store's path, then
 * follows the open, the warning and the renamed entry.
 */
#include "platform/storage/KeyValueStore.hpp"

#include "platform/core/Logger.hpp"
#include "platform/storage/Files.hpp"
#include "support/NotAFile.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::Value;
using platform::storage::Files;
using platform::storage::KeyValueStore;

namespace {

// The ASSERT macros only work in functions returning void, so a failed open is reported here with
// EXPECT_TRUE.
std::unique_ptr<KeyValueStore> openStore(const std::filesystem::path& dir,
                                         const std::string& name = "com.test")
{
    auto store = KeyValueStore::open(name, dir);
    EXPECT_TRUE(store) << store.error();
    // A unique_ptr cannot be copied; the cast to an rvalue lets it be moved out of the result.
    return std::move(store).value();
}

} // namespace

TEST(KeyValueStore, ValuesKeepTheirTypeAcrossARestart)
{
    testing_support::TempDir dir;
    {
        auto store = openStore(dir.path());
        // The text "0" and the number 0 would be hard to tell apart if the file lost their types,
        // as would 2.0 and the integer 2.
        ASSERT_TRUE(store->set("text", "0"));
        ASSERT_TRUE(store->set("int", 0));
        ASSERT_TRUE(store->set("real", 2.0));
        // JSON has no number literal for NaN, so this value cannot be written as an ordinary
        // number.
        ASSERT_TRUE(store->set("nan", NAN));
        ASSERT_TRUE(store->set("flag", true));
        ASSERT_TRUE(store->set("none", nullptr));
        ASSERT_TRUE(store->set("unicode", "été 🐑"));
    }
    auto store = openStore(dir.path());
    EXPECT_EQ(store->get("text").type(), Value::Type::String);
    EXPECT_EQ(store->get("text").asString(), "0");
    EXPECT_EQ(store->get("int").type(), Value::Type::Int);
    EXPECT_EQ(store->get("real").type(), Value::Type::Double);
    EXPECT_EQ(store->get("real").asDouble(), 2.0);
    EXPECT_TRUE(std::isnan(store->get("nan").asDouble()));
    EXPECT_EQ(store->get("flag"), Value(true));
    // A stored null is a present key; a key that was never set reads as undefined instead.
    EXPECT_TRUE(store->has("none"));
    EXPECT_TRUE(store->get("none").isNull());
    EXPECT_EQ(store->get("unicode").asString(), "été 🐑");
    EXPECT_TRUE(store->get("never").isUndefined());
    // Keys keep the order they were set in: sorted by name, "flag" would come first.
    EXPECT_EQ(store->keys().front(), "text");
}

TEST(KeyValueStore, RemoveAndClearReachTheDisk)
{
    testing_support::TempDir dir;
    {
        auto store = openStore(dir.path());
        store->set("a", 1);
        store->set("b", 2);
        store->remove("a");
    }
    {
        auto store = openStore(dir.path());
        EXPECT_FALSE(store->has("a"));
        EXPECT_TRUE(store->has("b"));
        store->clear();
    }
    EXPECT_TRUE(openStore(dir.path())->keys().empty());
}

// Damaged text, or an entry that is no file at all (read without waiting on a FIFO): kept
// aside, named in one warning, and the store starts empty and writes again.
TEST(KeyValueStore, UnreadableFileIsMovedAsideWithAWarning)
{
    testing_support::TempDir dir;
    auto file = dir.path() / "com.test.kv.json";
    struct Row {
        std::string label;
        std::function<bool()> place;
    };
    std::vector<Row> rows;
    // In turn: text that does not parse, JSON whose top level is an array, a value of a kind the
    // store does not hold, and an empty file.
    for (const char* damaged : {"{not json", "[1,2]", R"({"format":1,"values":{"a":[1]}})", ""})
        rows.push_back({damaged, [&file, damaged] {
                            return bool(Files::writeFileAtomic(file, std::string_view(damaged)));
                        }});
    for (auto kind : testing_support::allNotAFile())
        rows.push_back({testing_support::nameOf(kind),
                        [&file, kind] { return testing_support::placeNotAFile(kind, file); }});
    for (const Row& row : rows) {
        // Start each row with an empty folder, since the entries are counted below.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        ASSERT_TRUE(row.place()) << row.label;
        std::vector<std::string> warnings;
        platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
        std::unique_ptr<KeyValueStore> store;
        EXPECT_TRUE(testing_support::returnsPromptly([&] { store = openStore(dir.path()); }, {file}))
            << row.label;
        // The sink refers to this round's list, so it must go before the list does.
        platform::setLogSink(nullptr);
        ASSERT_TRUE(store) << row.label;
        EXPECT_TRUE(store->keys().empty()) << row.label;
        ASSERT_EQ(warnings.size(), 1u) << row.label;
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        // Opening writes no new file: only the renamed entry is there until the first set() adds a
        // second.
        auto names = Files::list(dir.path());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("com.test.kv.json.damaged-", 0), 0u) << names[0];
        EXPECT_TRUE(store->set("fresh", 1));
        EXPECT_EQ(Files::list(dir.path()).size(), 2u);
    }
}

TEST(KeyValueStore, RejectsUnsafeNamesAndUnstorableValues)
{
    testing_support::TempDir dir;
    EXPECT_FALSE(KeyValueStore::open("../escape", dir.path()));
    EXPECT_FALSE(KeyValueStore::open("", dir.path()));
    auto store = openStore(dir.path());
    // An array or object is refused by an exception, not by a failed status.
    EXPECT_THROW(store->set("a", Value::array({1})), std::invalid_argument);
    EXPECT_THROW(store->set("a", Value::object()), std::invalid_argument);
}
