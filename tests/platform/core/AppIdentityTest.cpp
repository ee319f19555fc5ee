/*
 * Checks that storage folder, setting variables, log threshold and extension names all derive from
 * the installed AppIdentity, and what they fall back to without one. The identity is shared by the
 * whole process, so the fixture puts it back after each test.
 */
#include "platform/core/AppIdentity.hpp"

#include "platform/core/Logger.hpp"
#include "platform/device/DeviceIdExtension.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "support/ScopedVariables.hpp"

#include <gtest/gtest.h>

using platform::AppIdentity;
using platform::storage::Folders;
using platform::storage::Settings;

namespace {

class AppIdentityTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The identity goes back first: the variable names behind the settings and the log
        // threshold carry its prefix, so both have to be read again under the old one.
        AppIdentity::install(_installed);
        Settings::reload();
        platform::resetLogThreshold();
    }
    // Taken when the fixture is constructed, before a test body installs another identity.
    const AppIdentity _installed = AppIdentity::current();
    testing_support::ScopedVariables _variables;
};

} // namespace

// Another application on the same platform: every name the platform makes is its own.
TEST_F(AppIdentityTest, ThePlatformsNamesFollowTheInstalledIdentity)
{
    AppIdentity::install({"heron", "Heron Trails", "HERON_"});
    _variables.set("XDG_DATA_HOME", "/data/home");
    _variables.set("HERON_SETTING_CLOUD_HOST_PROD", "theirs");
    _variables.set("HERON_LOG", "error");
    // Reloading comes after both the identity and the variables are set, so that the values are
    // looked up under the new prefix.
    Settings::reload();
    platform::resetLogThreshold();

    EXPECT_EQ(Folders::defaultStorageDir(), std::filesystem::path("/data/home/heron"));
    EXPECT_EQ(Settings::environmentName("cloud.host.prod"), "HERON_SETTING_CLOUD_HOST_PROD");
    EXPECT_EQ(Settings::getString("cloud.host.prod"), "theirs");
    EXPECT_EQ(platform::logThreshold(), platform::LogLevel::Error);
    EXPECT_EQ(platform::device::DeviceIdExtension::name(), "heron.device.id");
    EXPECT_EQ(platform::device::NetworkInfoExtension::name(), "heron.device.networkInfo");
}

// Before an identity is installed nothing is read from the environment: bare names would pick up
// whatever the shell happens to hold.
TEST_F(AppIdentityTest, WithoutAnIdentityNoVariableIsRead)
{
    AppIdentity::install({});
    // These are the names an empty prefix would produce. If they were read, the setting below
    // would be "stray" and the threshold Debug instead of the defaults.
    _variables.set("SETTING_IDENTITY_TEST", "stray");
    _variables.set("LOG", "debug");
    Settings::reload();
    platform::resetLogThreshold();

    EXPECT_EQ(AppIdentity::variableName("LOG"), "");
    EXPECT_FALSE(AppIdentity::variable("LOG"));
    EXPECT_EQ(Settings::getString("identity.test", "none"), "none");
    EXPECT_EQ(platform::logThreshold(), platform::LogLevel::Warning);
    EXPECT_EQ(Folders::defaultStorageDir(), std::filesystem::path("storage"));
    // The name has no leading dot when there is no identity to put before it.
    EXPECT_EQ(platform::device::DeviceIdExtension::name(), "device.id");
}
