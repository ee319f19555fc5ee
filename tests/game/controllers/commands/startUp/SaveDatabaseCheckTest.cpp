/*
 * Checks what happens to the save database on disk before the game opens it, using real encrypted
 * files in a temporary folder. Each test lays out a packaged database, a working one and perhaps
 * older ones moved aside, runs the check, then compares bytes, versions and warnings. Version 0
 * marks a game as packaged and higher numbers tell played games apart. The clock is fixed, so the
 * name of a file moved aside is known in advance.
 */
#include "controllers/commands/startUp/SaveDatabaseCheck.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Clock.hpp"
#include "platform/storage/SqlDatabase.hpp"

#include "game/utils/WarningLog.hpp"
#include "support/DatabaseFiles.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace files = testing_support::database_files;
using bramble::SaveDatabaseCheck;
using platform::storage::SqlDatabase;

constexpr std::string_view kKey = "k3yTextForTests!";
constexpr std::string_view kOtherKey = "An0therKeyText!!";
// Differs from the packaged 0 and from the 3 and 11 given to other files, so the version read back
// tells which file won.
constexpr std::int64_t kPlayed = 7;

class SaveDatabaseCheckTest : public ::testing::Test {
public: // the tables of cases prepare the folder through it
    void SetUp() override
    {
        bramble::Log::reset();
        // The manual clock stands at 1,700,000,100,000 ms, which gives the suffix 1700000100
        // expected on files moved aside during a run.
        platform::installClock(&_clock);
        warnings = utils_test::WarningLog::listen();
    }
    void TearDown() override
    {
        // The clock is a member of this fixture, so the global pointer must be cleared before the
        // fixture is destroyed.
        platform::installClock(nullptr);
        bramble::Log::reset();
    }

    fs::path file() const { return _dir.path() / "storage" / "db" / "DBBrambleSprint.db"; }
    fs::path packaged() const { return _dir.path() / "app" / "db" / "DBBrambleSprint.db"; }
    // A file moved aside at the given second, as an earlier start would have left it.
    fs::path aside(long long seconds) const
    {
        return file().string() + ".unreadable-" + std::to_string(seconds);
    }

    void run(bool firstStart = false, std::string_view key = kKey)
    {
        SaveDatabaseCheck(file(), packaged(), std::string(key), this).run(firstStart);
    }
    // Every file beside the working one that was moved aside, with its bytes.
    std::vector<std::string> asideBytes() const
    {
        std::vector<std::string> kept;
        for (const fs::path& path : SqlDatabase::movedAside(file()))
            kept.push_back(files::bytesOf(path));
        return kept;
    }
    bool warned(const std::string& part) const { return warnings->contains(part); }
    void restart()
    {
        // Files moved aside lie beside the working one, so they go too. The clock does not
        // advance, and a leftover from the previous case would already hold the name the next one
        // expects.
        fs::remove_all(_dir.path() / "storage");
        fs::remove_all(_dir.path() / "app");
        warnings->lines.clear();
    }

    std::shared_ptr<utils_test::WarningLog> warnings;

private:
    testing_support::TempDir _dir;
    platform::ManualClock _clock{1'700'000'100'000.0};
};

TEST_F(SaveDatabaseCheckTest, APlayedGameIsLeftAsItIs)
{
    files::writeGame(packaged(), kKey, 0);
    files::writeGame(file(), kKey, kPlayed);
    files::writeGame(aside(1'600'000'000), kKey, 3); // an older game never replaces it
    const std::string before = files::bytesOf(file());
    run();

    EXPECT_TRUE(files::bytesOf(file()) == before);
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
}

TEST_F(SaveDatabaseCheckTest, AFileThatCannotBeUsedIsMovedAsideAndThePackagedOneTakesItsPlace)
{
    auto cases = files::unusable();
    cases.push_back({"a FIFO", [](const fs::path& f, std::string_view) {
                         // mkfifo fails on an existing path, so the game just written is removed
                         // first.
                         fs::remove(f);
                         ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
                     }});
    for (const auto& spoil : cases) {
        SCOPED_TRACE(spoil.name);
        restart();
        files::writeGame(packaged(), kKey, 0);
        files::writeGame(file(), kKey, kPlayed);
        spoil.apply(file(), kOtherKey);
        // A FIFO has no stored bytes, and reading one with no writer would block, so contents are
        // compared only for regular files.
        const bool regular = fs::is_regular_file(file());
        const std::string before = regular ? files::bytesOf(file()) : "";
        run();

        EXPECT_TRUE(files::holdsTheGame(file(), kKey));
        // The replacement is the packaged game at version 0, not the played 7.
        EXPECT_EQ(files::versionIn(file(), kKey), 0);
        ASSERT_TRUE(fs::exists(aside(1'700'000'100)));
        if (regular) {
            EXPECT_TRUE(files::bytesOf(aside(1'700'000'100)) == before);
        }
        EXPECT_TRUE(warned(file().string() + " cannot be used ("))
            << ::testing::PrintToString(warnings->lines);
        EXPECT_TRUE(warned("moved aside to " + aside(1'700'000'100).string()));
        // Log lines may name paths and reasons, but neither key may appear in them.
        for (const std::string& line : warnings->lines) {
            EXPECT_EQ(line.find(kKey), std::string::npos) << line;
            EXPECT_EQ(line.find(kOtherKey), std::string::npos) << line;
        }
    }
}

TEST_F(SaveDatabaseCheckTest, AFileWithNothingOfThePlayersGetsThePackagedOne)
{
    struct Case {
        const char* name;
        std::function<void(SaveDatabaseCheckTest&)> prepare;
        bool firstStart;
        const char* warning; // none: a first start copies without a word
    };
    const std::vector<Case> cases = {
        {"first start", [](SaveDatabaseCheckTest&) {}, true, nullptr},
        {"deleted", [](SaveDatabaseCheckTest&) {}, false, "is missing"},
        {"zero length", [](SaveDatabaseCheckTest& t) { files::writeBytes(t.file(), ""); }, false, "is empty"},
        {"no tables",
         [](SaveDatabaseCheckTest& t) {
             auto db = SqlDatabase::open(t.file(), kKey);
             ASSERT_TRUE(db && db.value()->execute("PRAGMA user_version = 1")); // a first page, no table
         },
         false, "is without tables"},
        // A copy killed half-way leaves no file, and a journal that belongs to no file.
        {"killed copy with a journal",
         [](SaveDatabaseCheckTest& t) {
             files::writeBytes(t.file().string() + "-journal", files::garbage(3000));
         },
         false, "was left from another file; moved aside to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        files::writeGame(packaged(), kKey, 0);
        // restart() removed this folder, and some cases write straight into it.
        fs::create_directories(file().parent_path());
        c.prepare(*this);
        run(c.firstStart);

        EXPECT_TRUE(files::bytesOf(file()) == files::bytesOf(packaged()));
        // SQLite may roll a journal lying beside a database back into it on opening, so one from
        // another file must not stay next to the fresh copy.
        EXPECT_FALSE(fs::exists(file().string() + "-journal"));
        if (c.warning)
            EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
        else
            EXPECT_EQ(warnings->lines, std::vector<std::string>{});
    }
}

// Fresh: the save row as packaged and nothing else. Only then does an old game come back over it.
TEST_F(SaveDatabaseCheckTest, AFreshFileTakesBackTheNewestPlayedGameMovedAside)
{
    files::writeGame(packaged(), kKey, 0);
    files::writeGame(file(), kKey, 0);
    files::writeGame(aside(1'600'000'000), kKey, 3);
    files::writeGame(aside(1'650'000'000), kKey, kPlayed);
    // The "-2" marks a second file from the same second; it ranks after the plain name but cannot
    // be opened with kKey.
    files::writeGame(aside(1'650'000'000).string() + "-2", kOtherKey, 11); // newer, another key
    files::writeGame(aside(1'660'000'000), kKey, 0);                       // newest, but fresh
    files::writeBytes(aside(1'670'000'000), files::garbage(5000));
    const auto before = asideBytes();
    run();

    // From the newest down: garbage at 1670000000, a fresh game at 1660000000 and another key at
    // 1650000000-2 are passed over. Version 7 at 1650000000 is taken, ahead of the older version
    // 3.
    EXPECT_EQ(files::versionIn(file(), kKey), kPlayed);
    EXPECT_TRUE(asideBytes() == before); // every moved-aside file stays
    EXPECT_TRUE(warned("took back " + aside(1'650'000'000).string()))
        << ::testing::PrintToString(warnings->lines);

    // From now on it is the player's game: a second start leaves it.
    warnings->lines.clear();
    run();
    EXPECT_EQ(files::versionIn(file(), kKey), kPlayed);
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});
}

TEST_F(SaveDatabaseCheckTest, ProgressOnTheReplacementIsNeverThrownAway)
{
    struct Case {
        const char* name;
        const char* statement; // what the game wrote into the replacement
    };
    // Only the first case raises the version. The others leave v at 0 and change another column or
    // table, so a check that looked at the version alone would take the file for fresh and
    // overwrite it.
    const std::vector<Case> cases = {
        {"a save", "UPDATE save SET v = 1 WHERE id = 0"},
        {"a save that kept the version", "INSERT INTO users (id, xp) VALUES (0, 10)"},
        {"a purchase written at once", "INSERT INTO transactions (productId) VALUES ('pack')"},
        {"a cloud link", "UPDATE save SET ui = 5 WHERE id = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        files::writeGame(packaged(), kKey, 0);
        files::writeGame(file(), kKey, 0);
        {
            // The inner scope closes the database, so the write is complete before the bytes are
            // read and the check opens the file.
            auto db = SqlDatabase::open(file(), kKey);
            ASSERT_TRUE(db && db.value()->execute(c.statement));
        }
        files::writeGame(aside(1'650'000'000), kKey, kPlayed);
        const std::string before = files::bytesOf(file());
        run();

        EXPECT_TRUE(files::bytesOf(file()) == before);
        EXPECT_EQ(warnings->lines, std::vector<std::string>{});
    }
}

TEST_F(SaveDatabaseCheckTest, AnotherKeyForOneStartThenTheRightKeyAgainBringsThePlayersGameBack)
{
    files::writeGame(packaged(), kKey, 0);
    files::writeGame(file(), kKey, kPlayed);

    // The packaged database does not open with the other key either: the tables are left to the
    // opener, which builds them with that key.
    run(false, kOtherKey);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(warned("cannot be used (")) << ::testing::PrintToString(warnings->lines);
    EXPECT_TRUE(warned("are built when it opens")) << ::testing::PrintToString(warnings->lines);
    // Stands in for the opener, which would build a fresh game under the other key.
    files::writeGame(file(), kOtherKey, 0);

    run(false, kKey);
    EXPECT_EQ(files::versionIn(file(), kKey), kPlayed);
    // Two files: the played game from the first run and the other-key game from the second. Both
    // were moved in the same clock second, so the second must not overwrite the first. The played
    // one stays after being taken back.
    EXPECT_EQ(SqlDatabase::movedAside(file()).size(), 2u);
}

TEST_F(SaveDatabaseCheckTest, WhatCannotBeDoneIsSaidAndNothingIsLost)
{
    struct Case {
        const char* name;
        std::function<void(SaveDatabaseCheckTest&)> prepare;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"no packaged database", [](SaveDatabaseCheckTest&) {}, "cannot be used (missing)"},
        {"a packaged database of another key",
         [](SaveDatabaseCheckTest& t) { files::writeGame(t.packaged(), kOtherKey, 0); },
         "cannot be used (file is encrypted or is not a database)"},
        {"a packaged database without its tables",
         [](SaveDatabaseCheckTest& t) {
             // The save table and its fresh row exist, but the other tables do not; one table is
             // not enough for the packaged file to be accepted.
             auto db = SqlDatabase::open(t.packaged(), kKey);
             ASSERT_TRUE(db && db.value()->execute(std::string("CREATE TABLE save (") +
                                                   bramble::SQLConsts::ROWS_SAVE + ")"));
             ASSERT_TRUE(db.value()->execute("INSERT INTO save (id, v) VALUES (0, 0)"));
         },
         "cannot be used (tables missing)"},
        {"the copy cannot be written",
         [](SaveDatabaseCheckTest& t) {
             files::writeGame(t.packaged(), kKey, 0);
             // A plain file now sits where the db folder belongs, so no copy can be created under
             // it.
             fs::remove_all(t.file().parent_path());
             files::writeBytes(t.file().parent_path(), "a file where the folder goes");
         },
         "cannot put "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        fs::create_directories(file().parent_path());
        c.prepare(*this);
        run();

        // After a failure no partial file may remain, as a later start could mistake it for a
        // game.
        EXPECT_FALSE(fs::is_regular_file(file()));
        EXPECT_TRUE(warned(c.warning)) << ::testing::PrintToString(warnings->lines);
    }

    // Without a usable key nothing can be told about the file, so nothing is touched.
    restart();
    // Written with the other key on purpose: a run with kKey would move this file aside, so
    // finding it unchanged shows that the check stopped before judging it.
    files::writeGame(file(), kOtherKey, kPlayed);
    const std::string before = files::bytesOf(file());
    run(false, "");
    EXPECT_TRUE(files::bytesOf(file()) == before);
    EXPECT_TRUE(SqlDatabase::movedAside(file()).empty());
}

} // namespace
