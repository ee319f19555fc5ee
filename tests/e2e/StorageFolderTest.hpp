#pragma once

#include "platform/storage/Settings.hpp"
#include "platform/storage/Folders.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace e2e {

// The game run over the built application folder and a fresh storage folder, with this process
// reading the same settings as the game (the database key is the application's own setting).
class StorageFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _oldApp = platform::storage::Folders::appDir();
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(testing_support::appDir());
        platform::storage::Folders::setStorageDir(_storage.path());
        platform::storage::Settings::reload();
    }

    void TearDown() override
    {
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        platform::storage::Settings::reload();
    }

    testing_support::TempDir _storage;

private:
    std::filesystem::path _oldApp;
    std::filesystem::path _oldStorage;
};

} // namespace e2e
