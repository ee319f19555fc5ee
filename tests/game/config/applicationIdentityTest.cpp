/*
 * Installs the game's identity and compares the names the platform layer derives from it with
 * fixed strings. The identity is process-wide state, so the test takes a copy first and puts it
 * back at the end.
 */
#include "config/applicationIdentity.hpp"

#include "platform/device/DeviceIdExtension.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "support/ScopedVariables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Players' folders, testers' variables and phone builds' extensions already go by these names:
// the game's identity must keep giving exactly them.
TEST(applicationIdentity, KeepsTheNamesThatStoredFilesAndVariablesUse)
{
    const platform::AppIdentity before = platform::AppIdentity::current();
    platform::AppIdentity::install(bramble::applicationIdentity());
    testing_support::ScopedVariables variables;
    variables.set("XDG_DATA_HOME", "/data/home");

    struct Row {
        std::string what;
        std::string expected;
    };
    // The calls run while this table is built, so the identity and XDG_DATA_HOME must be set
    // before it.
    const std::vector<Row> rows = {
        {platform::storage::Folders::defaultStorageDir().string(), "/data/home/bramble"},
        {platform::storage::Settings::environmentName("cloud.host.prod"), "BRAMBLE_SETTING_CLOUD_HOST_PROD"},
        {platform::AppIdentity::variableName("LOG"), "BRAMBLE_LOG"},
        {platform::AppIdentity::variableName("AUDIO"), "BRAMBLE_AUDIO"},
        {platform::device::DeviceIdExtension::name(), "bramble.device.id"},
        {platform::device::NetworkInfoExtension::name(), "bramble.device.networkInfo"},
        {platform::AppIdentity::current().title, "Bramble Sprint"},
    };
    // EXPECT_EQ carries on after a mismatch, so the previous identity is restored below even when
    // a row fails.
    for (const Row& row : rows)
        EXPECT_EQ(row.what, row.expected);
    platform::AppIdentity::install(before);
}
