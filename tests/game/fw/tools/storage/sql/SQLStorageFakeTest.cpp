/*
 * Checks that SQLStorageFake accepts the calls of ISQLStorage without storing, returning or
 * failing anything. The fixture points the global storage folder at a temporary one, so any file
 * created there would be noticed.
 */
#include "fw/tools/storage/sql/SQLStorageFake.hpp"

#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>

using platform::Value;
using platform::storage::Files;
using platform::storage::Folders;

namespace {

class SQLStorageFakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder is saved before the change because the setting is global and TearDown
        // must put it back.
        _oldStorage = Folders::storageDir();
        Folders::setStorageDir(dir.path());
    }
    void TearDown() override { Folders::setStorageDir(_oldStorage); }

    testing_support::TempDir dir;
    std::filesystem::path _oldStorage;
};

} // namespace

TEST_F(SQLStorageFakeTest, KeepsNothingFindsNothingAndNeverFails)
{
    std::unique_ptr<bramble::ISQLStorage> storage = std::make_unique<bramble::SQLStorageFake>();
    storage->openDB("DBBrambleSprint");
    // Opening works with and without an explicit folder, also twice in a row on one object.
    storage->openDB("DBBrambleSprint", dir.path() / "db");
    EXPECT_EQ(storage->request("CREATE TABLE t (id INTEGER)"), std::nullopt);
    EXPECT_EQ(storage->request("INSERT INTO t VALUES (:id)", Value::object({{"id", 1}})), std::nullopt);
    EXPECT_EQ(storage->request("SELECT 1"), std::nullopt);
    EXPECT_EQ(storage->request("not even SQL"), std::nullopt);
    // Even the text that is not SQL leaves no failure behind.
    EXPECT_FALSE(storage->lastRequestFailed());

    // Unlike request(), execute() returns a result object, which reports success with no rows.
    auto result = storage->execute("SELECT 1");
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(storage->begin());
    EXPECT_TRUE(storage->commit());
    EXPECT_TRUE(storage->begin());
    EXPECT_TRUE(storage->rollback());
    EXPECT_TRUE(storage->lastError().empty());

    // Neither the default folder nor the "db" folder below it was created or filled.
    EXPECT_TRUE(Files::list(dir.path()).empty());
}
