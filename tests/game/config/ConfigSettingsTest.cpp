/*
 * Covers reading settings by key, first with the fixture's known values and then with the file the
 * game ships. The first tests check the warning for an absent key and the getters that pass a
 * setting through. The last one points the folders at the real assets, drops the overrides and
 * checks the form of each value instead of its text. It counts warnings meanwhile, so that a key
 * absent from the file is noticed, and puts the folders back at the end.
 */
#include "config/ConfigSettings.hpp"

#include "fw/tools/insights/InsightsWebTracker.hpp"

#include "game/config/ConfigFixture.hpp"
#include "platform/core/Logger.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TestPaths.hpp"

#include <regex>

namespace {

using namespace bramble;
using testing_support::DeviceCase;

class ConfigSettingsTest : public testing_support::ConfigFixture {
protected:
    void TearDown() override
    {
        // The sinks capture local variables of the test body by reference, so the sink has to go
        // before resetAll() runs. Doing it here also covers a test left early by a failed ASSERT.
        platform::setLogSink(nullptr);
        ConfigFixture::TearDown();
    }
};

TEST_F(ConfigSettingsTest, MissingSettingReadsEmptyWithAWarningNamingOnlyTheKey)
{
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Warning)
            warnings.emplace_back(text);
    });
    EXPECT_EQ(ConfigSettings::read("no.such.key"), "");
    // ASSERT and not EXPECT, because the next line reads warnings[0], which does not exist in an
    // empty list.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no.such.key"), std::string::npos);

    warnings.clear();
    EXPECT_EQ(ConfigSettings::read("social.appId"), "social-app");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ConfigSettingsTest, FacebookAndAttributionValuesAreSettings)
{
    EXPECT_EQ(ConfigFacebook::APPID(), "social-app");
    EXPECT_EQ(ConfigAdjustIO::TOKEN(), "attribution-token");
    EXPECT_FALSE(ConfigAdjustIO::SANDBOX());
    // Neither the social id nor the sandbox flag depends on the environment; the flag stays false
    // even in development.
    ConfigApplication::ENVIRONMENT = EnvironmentTypes::DEV;
    EXPECT_EQ(ConfigFacebook::APPID(), "social-app");
    EXPECT_FALSE(ConfigAdjustIO::SANDBOX());
}

// The values shipped in assets/settings.json have the forms the outside services expect.
TEST_F(ConfigSettingsTest, ShippedSettingsHaveTheFormsTheServicesExpect)
{
    // Both folders are global to the process, so they are remembered here and restored at the end
    // of the test.
    const auto oldApp = platform::storage::Folders::appDir();
    const auto oldStorage = platform::storage::Folders::storageDir();
    testing_support::TempDir storage;
    platform::storage::Folders::setAppDir(testing_support::fixturesDir().parent_path().parent_path() /
                                          "assets");
    platform::storage::Folders::setStorageDir(storage.path());
    // Without this the checks would run on the fixture's values, such as "devkeyxx", and not on
    // the shipped ones.
    platform::storage::Settings::clearTestOverrides();
    platform::storage::Settings::reload();
    int warnings = 0;
    // Installed after the reload, so the count covers the reads below and not the loading of the
    // file.
    platform::setLogSink([&](platform::LogLevel level, std::string_view) {
        warnings += level == platform::LogLevel::Warning;
    });

    auto matches = [](const std::string& text, const char* pattern) {
        // regex_match has to match the whole text, so the patterns need no anchors and extra
        // characters at either end fail.
        return std::regex_match(text, std::regex(pattern));
    };
    const char* web = "https://[a-z0-9.-]+(/[A-Za-z0-9._/-]*)?";
    // The shipped "prod" host is the local cloud service on loopback; the others are real hosts.
    const std::string gateway = "(https://[a-z0-9.-]+|http://127\\.0\\.0\\.1:[0-9]+)/[a-z]+/amf/amf/appid/";
    for (const char* environment :
         {EnvironmentTypes::DEV, EnvironmentTypes::PREPROD, EnvironmentTypes::PROD}) {
        SCOPED_TRACE(environment);
        ConfigApplication::ENVIRONMENT = environment;
        // The device is still the fixture's Linux, so the ids are the desktop ones: 156, 183 and
        // 184.
        EXPECT_TRUE(matches(ConfigCloud::URL(), (gateway + "1(56|83|84)/").c_str()))
            << ConfigCloud::URL();
        const std::string key = ConfigCloud::KEY();
        if (std::string(environment) == EnvironmentTypes::DEV) {
            EXPECT_TRUE(matches(key, "[a-z]{8}"));
        } else {
            EXPECT_TRUE(matches(key, "[A-Za-z0-9]{24}"));
            // The length check alone would accept 24 letters; this asks for at least one letter
            // and one digit.
            EXPECT_TRUE(matches(key, ".*[A-Za-z].*") && matches(key, ".*[0-9].*"));
        }
    }
    std::set<std::string> salts;
    for (int n = 0; n < 7; ++n) {
        // An absent salt becomes an empty text, which fails the length check below instead of
        // stopping the test.
        const std::string salt = ConfigCloud::getHASH(n).value_or("");
        salts.insert(salt);
        EXPECT_TRUE(salt.size() >= 12 && salt.size() <= 18) << n;
        EXPECT_TRUE(matches(salt, ".*[A-Za-z].*") && matches(salt, ".*[0-9].*") &&
                    matches(salt, ".*[^A-Za-z0-9].*"))
            << n;
    }
    // A set drops duplicates, so seven entries mean that all the salts differ.
    EXPECT_EQ(salts.size(), 7u);
    // The desktop's endpoint is the local collector.
    EXPECT_EQ(ConfigInsight::URL(), "http://127.0.0.1:47020/insights/api");
    EXPECT_TRUE(InsightsWebTracker::isAllowedEndpoint(ConfigInsight::URL()));
    EXPECT_EQ(ConfigInsight::QUEUE_MAX(), 1000);
    EXPECT_TRUE(matches(ConfigFacebook::APPID(), "[0-9]{15}"));
    // The link carries no scheme and starts with its two slashes.
    EXPECT_TRUE(matches(ConfigFacebook::SHARE_LINK(), "//[a-z0-9.-]+/links/go/id/23"))
        << ConfigFacebook::SHARE_LINK();
    EXPECT_TRUE(matches(ConfigAdjustIO::TOKEN(), "[a-z0-9]{12}"));
    for (const std::string& address :
         {ConfigApplication::URL_STORE_WEB(), ConfigApplication::URL_STORE_IOS(),
          ConfigApplication::URL_STORE_IOS_NEW(), ConfigApplication::URL_STORE_ANDROID(),
          platform::storage::Settings::getString("net.probe.url")})
        EXPECT_TRUE(matches(address, web)) << address;

    // ENVIRONMENT is still PROD from the loop above, and useDevice() does not change it. The
    // settings also stay as shipped, because useDevice() installs no overrides.
    for (DeviceCase device : {DeviceCase::IPhone, DeviceCase::IPad, DeviceCase::Android}) {
        SCOPED_TRACE(static_cast<int>(device));
        useDevice(device);
        EXPECT_TRUE(matches(ConfigAdColony::APPID(), "[a-z0-9]{21}"));
        EXPECT_TRUE(matches(ConfigAdColony::V4VC(), "[a-z0-9]{22}"));
        EXPECT_TRUE(matches(ConfigAdColony::VIDEO(), "[a-z0-9]{20}"));
        EXPECT_TRUE(matches(ConfigAdColony::VIDEO_NOTES(), "[a-z0-9]{20}"));
        EXPECT_NE(ConfigAdColony::VIDEO_NOTES(), ConfigAdColony::VIDEO());
        EXPECT_TRUE(matches(ConfigMoPub::APPID(), "[0-9a-f]{32}"));
        EXPECT_TRUE(matches(ConfigMoPub::APPID_DEMO(), "[0-9a-f]{32}"));
        // Guards against a demo unit shipped in place of the live one, which the form check alone
        // would let through.
        EXPECT_NE(ConfigMoPub::APPID(), ConfigMoPub::APPID_DEMO());
        EXPECT_TRUE(matches(ConfigCloud::URL(), (gateway + "1(80|81|82|79)/").c_str()))
            << ConfigCloud::URL();
    }
    EXPECT_EQ(warnings, 0);

    // The checks above are EXPECTs, which do not leave the test, so a failed one still reaches
    // this point. The folders go back before the reload, so that later tests read from the usual
    // places.
    platform::storage::Folders::setAppDir(oldApp);
    platform::storage::Folders::setStorageDir(oldStorage);
    platform::storage::Settings::reload();
}

} // namespace
