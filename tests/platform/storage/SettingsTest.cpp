/*
 * Checks how a setting is looked up through its layers: the app folder's file, the storage
 * folder's file, the environment and a test override, each winning over the one before. The
 * fixture points the process-wide folders at temporary ones and puts the old ones back afterwards.
 * Files are read at the first lookup after a reload, which is why tests can write them after SetUp
 * and must install their log sink before asking for a value.
 */
#include "platform/storage/Settings.hpp"

#include "platform/core/Logger.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "support/NotAFile.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using platform::storage::Files;
using platform::storage::Folders;
using platform::storage::Settings;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _oldApp = Folders::appDir();
        _oldStorage = Folders::storageDir();
        Folders::setAppDir(_app.path());
        Folders::setStorageDir(_storage.path());
        Settings::reload();
    }
    void TearDown() override
    {
        ::unsetenv("BRAMBLE_SETTING_CLOUD_HOST_PROD");
        // Overrides and the variable outlive a test unless cleared; the reload comes last so that
        // later lookups use the restored folders.
        Settings::clearTestOverrides();
        Folders::setAppDir(_oldApp);
        Folders::setStorageDir(_oldStorage);
        Settings::reload();
    }
    // Members are destroyed after TearDown, so these folders exist for as long as Folders points
    // at them.
    testing_support::TempDir _app, _storage;
    std::filesystem::path _oldApp, _oldStorage;
};

TEST_F(SettingsTest, LayersOverrideInOrder)
{
    Files::writeFileAtomic(_app.path() / "settings.json",
                           std::string_view(R"({"cloud.host.prod": "app", "only.app": 7, "flag": true})"));
    Files::writeFileAtomic(_storage.path() / "settings.json",
                           std::string_view(R"({"cloud.host.prod": "user"})"));
    // Layers merge key by key: the user file replaces one value, while 7 and true still come from
    // the app file.
    EXPECT_EQ(Settings::getString("cloud.host.prod"), "user");
    EXPECT_EQ(Settings::getInt("only.app"), 7);
    EXPECT_TRUE(Settings::getBool("flag"));
    EXPECT_FALSE(Settings::get("missing"));
    EXPECT_EQ(Settings::getString("missing", "fallback"), "fallback");

    ::setenv("BRAMBLE_SETTING_CLOUD_HOST_PROD", "env", 1);
    // The variable is seen without a reload, although the files were already loaded by the lookups
    // above.
    EXPECT_EQ(Settings::getString("cloud.host.prod"), "env");
    Settings::overrideForTest("cloud.host.prod", "test");
    EXPECT_EQ(Settings::getString("cloud.host.prod"), "test");
}

TEST_F(SettingsTest, DamagedFileIsSkippedWithAWarning)
{
    Files::writeFileAtomic(_app.path() / "settings.json", std::string_view(R"({"a": "app"})"));
    Files::writeFileAtomic(_storage.path() / "settings.json", std::string_view("{broken"));
    int warnings = 0;
    platform::setLogSink([&](platform::LogLevel level, std::string_view) {
        // The comparison adds 1 for a warning and 0 for any other level.
        warnings += level == platform::LogLevel::Warning;
    });
    EXPECT_EQ(Settings::getString("a"), "app");
    platform::setLogSink(nullptr);
    EXPECT_EQ(warnings, 1);
}

// A user settings file that is no file is skipped, named in a warning, without waiting on a
// FIFO; the shipped values stand.
TEST_F(SettingsTest, AUserFileThatIsNoFileIsSkipped)
{
    Files::writeFileAtomic(_app.path() / "settings.json", std::string_view(R"({"a": "app"})"));
    const auto user = _storage.path() / "settings.json";
    for (auto kind : testing_support::allNotAFile()) {
        ASSERT_TRUE(testing_support::placeNotAFile(kind, user));
        // Makes the lookup below read the files again, so that its warning lands in this round's
        // list.
        Settings::reload();
        std::vector<std::string> warnings;
        platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
        std::string a;
        EXPECT_TRUE(testing_support::returnsPromptly([&] { a = Settings::getString("a"); }, {user}))
            << testing_support::nameOf(kind);
        platform::setLogSink(nullptr);
        // The string started empty, so "app" also shows that the lookup ran to its end.
        EXPECT_EQ(a, "app");
        ASSERT_EQ(warnings.size(), 1u) << testing_support::nameOf(kind);
        EXPECT_NE(warnings[0].find(user.string()), std::string::npos) << warnings[0];
    }
}

TEST_F(SettingsTest, EnvironmentNames)
{
    // Letters become upper case, and dots and dashes both become underscores.
    EXPECT_EQ(Settings::environmentName("cloud.host.prod"), "BRAMBLE_SETTING_CLOUD_HOST_PROD");
    EXPECT_EQ(Settings::environmentName("db-key"), "BRAMBLE_SETTING_DB_KEY");
}
