// The save database across starts of the real game: whatever happened to the file between two
// starts, the next one plays with a working database, and with the player's own game when it can
// still be read.
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "platform/storage/SqlDatabase.hpp"

#include "e2e/BrambleRun.hpp"
#include "e2e/StorageFolderTest.hpp"
#include "support/DatabaseFiles.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace files = testing_support::database_files;
using e2e::lines;
using e2e::Outcome;
using platform::storage::SqlDatabase;

constexpr std::int64_t kPlayed = 7;
constexpr const char* kOtherKey = "An0therKeyText!!";

class SaveDatabaseRunTest : public e2e::StorageFolderTest {
protected:
    void SetUp() override
    {
        StorageFolderTest::SetUp();
        key = bramble::SQLStorage::keyFromSettings();
        ASSERT_EQ(key.size(), SqlDatabase::keySize);
    }

    fs::path database() const { return _storage.path() / "db" / "DBBrambleSprint.db"; }

    // One start of the game up to its intro. Whatever the files, it must get there and stop
    // cleanly; with a disk that takes its writes, with no error in the log either.
    Outcome start(const e2e::Launch& launch = {})
    {
        const bool diskTakesWrites = launch.fileSizeCap == 0;
        // Stopped at the intro: the database is settled long before.
        auto atIntro = [](const std::string& line, bool stdErr, auto) {
            return !stdErr && line == "UIEvent.CMD_BUILD_INTRO";
        };
        const Outcome run = e2e::run(testing_support::binDir() / "bramble",
                                     {"--headless", "--seconds", "10", "--trace-events", "--log", "warning",
                                      "--storage", _storage.path().string()},
                                     atIntro, launch);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto trace = lines(run.out);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "UIEvent.CMD_BUILD_INTRO"), 1) << run.out;
        EXPECT_TRUE(!diskTakesWrites || e2e::errorsBesideTheCloud(run.err).empty()) << run.err;
        return run;
    }

    // What the player's saves leave: the save row counted up, the player's row written.
    void play()
    {
        auto db = SqlDatabase::open(database(), key);
        ASSERT_TRUE(db) << db.error();
        ASSERT_TRUE(db.value()->execute("UPDATE save SET v = 7, ui = 41 WHERE id = 0"));
        ASSERT_TRUE(db.value()->execute("INSERT INTO users (id, xp, softMoney) VALUES (0, 1200, 345)"));
    }

    // A working database: every table, the save row, and a save's statements go through.
    void expectWorking(std::string_view withKey)
    {
        EXPECT_TRUE(files::holdsTheGame(database(), withKey));
        auto db = SqlDatabase::openChecked(database(), withKey);
        ASSERT_TRUE(db) << db.error();
        EXPECT_TRUE(db.value()->execute("INSERT INTO friends (fbuid, worlds) VALUES ('f1', '[]')"));
        EXPECT_TRUE(db.value()->execute("UPDATE save SET vServer = vServer WHERE id = 0"));
    }

    static bool warns(const Outcome& run, const std::string& part)
    {
        const auto log = lines(run.err);
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.starts_with("[warning]") && line.find(part) != std::string::npos;
        });
    }

    std::string key;
};

class UnusableDatabaseRunTest : public SaveDatabaseRunTest,
                                public ::testing::WithParamInterface<files::Spoil> {};

TEST_P(UnusableDatabaseRunTest, IsKeptAsideAndTheNextStartPlaysOnAFreshDatabase)
{
    const files::Spoil& spoil = GetParam();
    start();
    play();
    spoil.apply(database(), kOtherKey);
    const bool regular = fs::is_regular_file(database());
    const std::string spoilt = regular ? files::bytesOf(database()) : "";

    const Outcome second = start();
    expectWorking(key);
    EXPECT_EQ(files::versionIn(database(), key), 0);
    const auto aside = SqlDatabase::movedAside(database());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(!regular || files::bytesOf(aside.front()) == spoilt);
    EXPECT_TRUE(warns(second, database().string() + " cannot be used")) << second.err;
    EXPECT_EQ(second.err.find(key), std::string::npos);

    // The start after that finds what it left.
    const Outcome third = start();
    EXPECT_EQ(SqlDatabase::movedAside(database()).size(), 1u);
    EXPECT_FALSE(warns(third, "DBBrambleSprint")) << third.err;
}

INSTANTIATE_TEST_SUITE_P(Spoilt, UnusableDatabaseRunTest, ::testing::ValuesIn(files::unusable()),
                         [](const ::testing::TestParamInfo<files::Spoil>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(SaveDatabaseRunTest, AFileWithNothingInItGetsThePackagedOneAndTheDataFilesStayUsable)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& storage, const fs::path& file)> apply;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"zero length", [](const fs::path&, const fs::path& f) { files::writeBytes(f, ""); }, " is empty"},
        {"deleted", [](const fs::path&, const fs::path& f) { fs::remove(f); }, " is missing"},
        // A first start killed inside its copy: the db folder, a half temporary file, no database.
        {"killed inside the first start's copy",
         [](const fs::path& storage, const fs::path& f) {
             const std::string half = files::bytesOf(f).substr(0, 5000);
             fs::remove(f);
             fs::remove_all(storage / "xml");
             files::writeBytes(f.string() + ".tmp-4242", half);
         },
         "left by a write that was stopped half-way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_storage.path());
        fs::create_directories(_storage.path());
        start();
        c.apply(_storage.path(), database());

        const Outcome second = start();
        expectWorking(key);
        EXPECT_EQ(files::versionIn(database(), key), 0);
        EXPECT_TRUE(warns(second, c.warning)) << second.err;
        EXPECT_FALSE(fs::exists(database().string() + ".tmp-4242"));
        for (const char* data : {"xml/config.bin", "xml/races.bin", "xml/animals/lamb.bin"})
            EXPECT_TRUE(fs::is_regular_file(_storage.path() / data)) << data;
    }
}

TEST_F(SaveDatabaseRunTest, AnotherKeyForOneStartThenTheRightKeyBringsThePlayersGameBack)
{
    start();
    play();

    e2e::Launch otherKey;
    otherKey.env = {std::string("BRAMBLE_SETTING_DB_KEY=") + kOtherKey};
    const Outcome changed = start(otherKey);
    expectWorking(kOtherKey);
    EXPECT_EQ(files::versionIn(database(), kOtherKey), 0);
    EXPECT_TRUE(warns(changed, "are built when it opens")) << changed.err;
    EXPECT_EQ(changed.err.find(kOtherKey), std::string::npos);

    const Outcome back = start();
    expectWorking(key);
    EXPECT_EQ(files::versionIn(database(), key), kPlayed);
    EXPECT_TRUE(warns(back, "took back ")) << back.err;
    // Both moved-aside files stay: the player's, and the one of the other key.
    EXPECT_EQ(SqlDatabase::movedAside(database()).size(), 2u);

    // From now on the game is the player's again.
    const Outcome after = start();
    EXPECT_EQ(files::versionIn(database(), key), kPlayed);
    EXPECT_FALSE(warns(after, "DBBrambleSprint")) << after.err;
}

TEST_F(SaveDatabaseRunTest, AFullDiskAtTheFirstStartIsMadeGoodOnceItIsFreed)
{
    e2e::Launch full;
    full.fileSizeCap = 2048; // the database and the larger data files do not fit
    const Outcome first = start(full);
    EXPECT_TRUE(warns(first, "DBBrambleSprint")) << first.err;
    EXPECT_FALSE(files::holdsTheGame(database(), key));

    const Outcome freed = start();
    expectWorking(key);
    EXPECT_EQ(files::versionIn(database(), key), 0);
    for (const char* data : {"xml/config.bin", "xml/races.bin", "xml/animals/lamb.bin"})
        EXPECT_TRUE(fs::is_regular_file(_storage.path() / data)) << data;
    for (const auto& entry : fs::recursive_directory_iterator(_storage.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

} // namespace
