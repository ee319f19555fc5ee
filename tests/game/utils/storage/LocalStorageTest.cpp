/*
 * Runs the key-value store of the game against a temporary folder and checks its values both in
 * memory and after a simulated restart. The fixture points the storage folder at the temporary
 * one, resets the single LocalStorage instance and records the log, so a test can count messages
 * exactly. The store has to be initialized with a name before it keeps anything. From then on each
 * write goes to one file named after the store, and restart() reads that file back.
 */
#include "utils/storage/LocalStorage.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Logger.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using bramble::LocalStorage;
using bramble::Log;
using platform::Value;
using platform::storage::Files;
using platform::storage::Folders;
using testing_support::RecordingLogger;

namespace {

const std::string& kName = bramble::ConfigApplication::COOKIE_NAME;

class LocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept because the storage folder is global state: TearDown has to give the old one back
        // to whatever test runs next in this process.
        _oldStorage = Folders::storageDir();
        Folders::setStorageDir(_dir.path());
        LocalStorage::resetForTest();
        // Earlier loggers and messages go before the recording one is added, since the tests
        // expect exact line counts.
        Log::reset();
        Log::addLogger(_log);
        // Platform messages are swallowed by this empty sink. They are separate from the lines in
        // _log, which are the ones the tests check.
        platform::setLogSink([](platform::LogLevel, std::string_view) {});
    }
    void TearDown() override
    {
        LocalStorage::resetForTest();
        Log::reset();
        platform::setLogSink(nullptr);
        Folders::setStorageDir(_oldStorage);
    }

    // A new run of the game over the same storage folder.
    LocalStorage& restart()
    {
        // The reset has to come before getInstance and initialize, otherwise the values could
        // still come from memory and the test would prove nothing about the file. References taken
        // before the restart should not be used afterwards.
        LocalStorage::resetForTest();
        auto& storage = LocalStorage::getInstance();
        storage.initialize(kName);
        return storage;
    }

    std::filesystem::path storeFile() const { return _dir.path() / (kName + ".kv.json"); }
    const std::vector<std::string>& logLines() const { return _log->lines; }

    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    std::shared_ptr<RecordingLogger> _log = std::make_shared<RecordingLogger>();
};

} // namespace

TEST_F(LocalStorageTest, KeyExistFollowsTruthinessWhileGetDataKeepsTheValue)
{
    struct Case {
        const char* label;
        Value value;
        bool exists;
        Value stored; // what getData gives back, with its type
    };
    // All rows write to the same key, so each also overwrites the previous one. Number 0 is stored
    // but does not "exist", while the text "0" does, because only the empty text is falsy among
    // texts. Undefined is the one value that changes: it comes back as null.
    const std::vector<Case> cases = {
        {"number 0", 0, false, 0},         {"real 0", 0.0, false, 0.0},
        {"empty text", "", false, ""},     {"false", false, false, false},
        {"null", nullptr, false, nullptr}, {"undefined", Value::undefined(), false, nullptr},
        {"text 0", "0", true, "0"},        {"text 1", "1", true, "1"},
        {"number 1", 1, true, 1},          {"negative", -3, true, -3},
        {"true", true, true, true},        {"tab name", "ranked_gold", true, "ranked_gold"},
    };
    auto& storage = LocalStorage::getInstance();
    storage.initialize(kName);
    for (const auto& c : cases) {
        storage.addData("key", c.value);
        EXPECT_EQ(storage.keyExist("key"), c.exists) << c.label;
        Value stored = storage.getData("key");
        // The type is compared apart from the value, so that an integer 0 returned as a real 0.0
        // is caught.
        EXPECT_EQ(stored.type(), c.stored.type()) << c.label;
        EXPECT_EQ(stored, c.stored) << c.label;
    }
    // NaN has no row in the table because it does not equal itself. It is falsy like 0, yet it is
    // kept and read back as NaN.
    storage.addData("key", NAN);
    EXPECT_FALSE(storage.keyExist("key"));
    EXPECT_TRUE(std::isnan(storage.getData("key").asDouble()));

    EXPECT_FALSE(storage.keyExist("never written"));
    // A key that was never written reads as undefined, which tells it apart from a stored null.
    EXPECT_TRUE(storage.getData("never written").isUndefined());
}

TEST_F(LocalStorageTest, EverythingBeforeInitializeIsIgnoredAndWritesNothing)
{
    auto& storage = LocalStorage::getInstance();
    storage.addData("fx", "1");
    storage.removeData("music");
    storage.purge();
    EXPECT_FALSE(storage.keyExist("fx"));
    // Before initialize the answer is null, whereas an open store answers undefined for an unknown
    // key, as the check after initialize shows.
    EXPECT_TRUE(storage.getData("fx").isNull());
    EXPECT_TRUE(Files::list(_dir.path()).empty());
    EXPECT_TRUE(logLines().empty());

    // Nor does anything written before initialize turn up afterwards.
    storage.initialize(kName);
    EXPECT_TRUE(storage.getData("fx").isUndefined());
    EXPECT_EQ(storage.name(), kName);
}

TEST_F(LocalStorageTest, ValuesKeepTheirTypeAcrossARestart)
{
    auto& storage = LocalStorage::getInstance();
    storage.initialize(kName);
    storage.addData("music", "0");
    storage.addData("pub_races", 3);
    storage.addData("pub_date", 240615);
    storage.addData("ratio", 2.5);
    storage.addData("maps", "ranked_silver");
    storage.addData("rate_no_longer_ask", "1");
    storage.removeData("rate_no_longer_ask");
    // Each write is on disk when the call returns: the file already holds the last one.
    ASSERT_TRUE(Files::exists(storeFile()));

    auto& again = restart();
    // The text "0" must not turn into the number 0 on its way through the file: keyExist would
    // then change from true to false.
    EXPECT_EQ(again.getData("music"), Value("0"));
    EXPECT_TRUE(again.keyExist("music"));
    EXPECT_TRUE(again.getData("pub_races").isInt());
    EXPECT_EQ(again.getData("pub_races").asInt(), 3);
    EXPECT_EQ(again.getData("pub_date").asInt(), 240615);
    EXPECT_TRUE(again.getData("ratio").isDouble());
    EXPECT_EQ(again.getData("ratio").asDouble(), 2.5);
    EXPECT_EQ(again.getData("maps"), Value("ranked_silver"));
    // A removed key reads as null, also after a restart, while a purged key reads as undefined.
    // Either way keyExist is false for the removed one.
    EXPECT_TRUE(again.getData("rate_no_longer_ask").isNull());
    EXPECT_FALSE(again.keyExist("rate_no_longer_ask"));
}

TEST_F(LocalStorageTest, PurgeDeletesEveryKeyOnDisk)
{
    auto& storage = LocalStorage::getInstance();
    storage.initialize(kName);
    storage.addData("fx", "1");
    storage.addData("pub_reward", 2);
    storage.purge();
    EXPECT_TRUE(storage.getData("fx").isUndefined());

    auto& again = restart();
    EXPECT_TRUE(again.getData("fx").isUndefined());
    EXPECT_TRUE(again.getData("pub_reward").isUndefined());
    // The purged store stays open for writing and needs no new initialize.
    again.addData("fx", "0");
    EXPECT_EQ(again.getData("fx"), Value("0"));
}

TEST_F(LocalStorageTest, AWriteThatCannotReachTheDiskWarnsAndTheGameGoesOn)
{
    auto& storage = LocalStorage::getInstance();
    storage.initialize(kName);
    storage.addData("fx", "1");
    // A folder where the file should be: the new file cannot be renamed over it.
    std::filesystem::remove(storeFile());
    std::filesystem::create_directory(storeFile());
    // The file inside keeps the folder from being empty, which is also why remove_all is needed to
    // clear it later.
    std::ofstream(storeFile() / "blocker") << "x";

    storage.addData("music", "0");
    ASSERT_EQ(logLines().size(), 1u);
    // rfind with position 0 only matches at the start, so this checks the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(logLines()[0].rfind("w:LocalStorage: \"music\" not saved", 0), 0u) << logLines()[0];
    // The failed write is lost on disk only; the value in memory is already the new one.
    EXPECT_EQ(storage.getData("music"), Value("0"));

    // Once the disk takes writes again, the next one saves what was kept meanwhile.
    std::filesystem::remove_all(storeFile());
    storage.addData("pub_races", 1);
    auto& again = restart();
    EXPECT_EQ(again.getData("music"), Value("0"));
    // The file that held "fx" was deleted above, so finding it again shows that a write saves all
    // the kept values and not just the key being added.
    EXPECT_EQ(again.getData("fx"), Value("1"));
    EXPECT_EQ(again.getData("pub_races").asInt(), 1);
}

TEST_F(LocalStorageTest, ValuesOtherThanTextsAndNumbersAreRefused)
{
    auto& storage = LocalStorage::getInstance();
    storage.initialize(kName);
    storage.addData("maxVideosWatchedPerDay", 3);
    // The refused array leaves the earlier 3 in place, and the refused object below leaves its key
    // unwritten. Each refusal logs one line, hence two in total.
    storage.addData("maxVideosWatchedPerDay", Value::array({1, 2}));
    storage.addData("pubStartAtNlevel", Value::object({{"level", 4}}));
    EXPECT_EQ(storage.getData("maxVideosWatchedPerDay").asInt(), 3);
    EXPECT_TRUE(storage.getData("pubStartAtNlevel").isUndefined());
    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_EQ(logLines()[0].rfind("e:", 0), 0u);
}

TEST_F(LocalStorageTest, AStoreThatCannotBeOpenedLeavesEverythingIgnored)
{
    auto& storage = LocalStorage::getInstance();
    // This name leads out of the storage folder. Opening fails with one error and the store then
    // behaves as if initialize had not been called: writes are dropped and reads give null.
    storage.initialize("../outside");
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("e:LocalStorage: cannot open", 0), 0u) << logLines()[0];
    storage.addData("fx", "1");
    EXPECT_FALSE(storage.keyExist("fx"));
    EXPECT_TRUE(storage.getData("fx").isNull());
    EXPECT_TRUE(Files::list(_dir.path()).empty());
}
