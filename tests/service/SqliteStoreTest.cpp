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

TEST(SqliteStore, AFileThatIsNotADatabaseIsRefusedAndLeftAsItIs)
{
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "cloud.sqlite";
    const std::string garbage = std::string("SQLite format 3") + std::string(2000, '\x5a');
    std::ofstream(file, std::ios::binary) << garbage;

    auto made = cloudsvc::SqliteStore::make(file);
    ASSERT_FALSE(made);
    EXPECT_NE(made.error().find("not a readable database"), std::string::npos) << made.error();
    EXPECT_EQ(contents(file), garbage);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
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
