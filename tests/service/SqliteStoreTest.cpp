#include "SqliteStore.hpp"

#include "StoreConformance.hpp"

#include <fstream>
#include <sstream>

namespace service_tests {

namespace {

std::unique_ptr<cloudsvc::Store> makeSqliteStore(const std::filesystem::path& scratch)
{
    auto made = cloudsvc::SqliteStore::make(scratch / "cloud.sqlite");
    EXPECT_TRUE(made) << made.error();
    return made ? std::move(made).value() : nullptr;
}

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Sqlite, StoreConformance, testing::Values(StoreFactory{"Sqlite", makeSqliteStore}),
                         storeName);

TEST(SqliteStore, AFileThatIsNotASoundDatabaseIsRefusedAndLeftAsItIs)
{
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "cloud.sqlite";

    // A database whose later pages were overwritten: its first page still reads.
    {
        auto made = cloudsvc::SqliteStore::make(file);
        ASSERT_TRUE(made);
        ASSERT_TRUE(made.value()->open());
        for (int n = 0; n < 200; ++n)
            ASSERT_TRUE(made.value()->addInbox(1, "184", cloudsvc::InboxRow{0, "2", std::string(300, 'm')}));
    }
    std::filesystem::remove(dir.path() / "cloud.sqlite-wal");
    std::filesystem::remove(dir.path() / "cloud.sqlite-shm");
    std::string damaged = contents(file);
    ASSERT_GT(damaged.size(), 16384u);
    for (std::size_t i = 4096; i < damaged.size(); i += 7)
        damaged[i] = '\x7f';

    const std::string cases[] = {std::string("SQLite format 3") + std::string(2000, '\x5a'), damaged};
    for (const std::string& bytes : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        auto made = cloudsvc::SqliteStore::make(file);
        ASSERT_FALSE(made);
        EXPECT_NE(made.error().find("not a readable database"), std::string::npos) << made.error();
        EXPECT_TRUE(contents(file) == bytes);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(SqliteStore, RunsInWalModeAndTheSelectorPicksTheEngine)
{
    testing_support::TempDir dir;
    auto store = cloudsvc::openStore((dir.path() / "cloud.sqlite").string(), "");
    ASSERT_TRUE(store) << store.error();
    ASSERT_TRUE(store.value()->open());
    ASSERT_TRUE(store.value()->accountFor("auid", "7"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "cloud.sqlite-wal"));

    EXPECT_FALSE(cloudsvc::openStore("", "mysql://nowhere"));
}

} // namespace service_tests
