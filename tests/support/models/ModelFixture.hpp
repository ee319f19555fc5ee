#pragma once

#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "support/models/RecordFixture.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TestPaths.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble::test {

// A record fixture with the game's encrypted database open in a temporary storage folder, so a
// model test saves and pulls through the real SQL storage. `reopen()` closes the connection and
// opens the file again, as a new run would.
class ModelFixture : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_dir.path());
        platform::storage::Settings::overrideForTest(SQLStorage::KEY_SETTING, "k3yTextForTests!");
        reopen();
    }

    void TearDown() override
    {
        _storage.reset();
        platform::storage::Settings::clearTestOverrides();
        platform::storage::Folders::setStorageDir(_oldStorage);
        Log::reset();
        RecordFixture::TearDown();
    }

    void reopen()
    {
        _storage = std::make_shared<SQLStorage>();
        _storage->openDB("DBBrambleSprint");
    }

    // The rows of a plain query, or none when it failed.
    std::vector<platform::Value> rows(const std::string& sql)
    {
        auto result = _storage->request(sql);
        return result ? *result : std::vector<platform::Value>{};
    }

    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    std::shared_ptr<SQLStorage> _storage;
};

} // namespace bramble::test
