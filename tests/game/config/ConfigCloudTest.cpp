/*
 * Checks how the cloud service's id, address, key and salts follow from the device and
 * ConfigApplication::ENVIRONMENT. The fixture supplies known hosts, keys and salts, each test
 * picks a device and an environment, and the getters are compared with literal results. The filled
 * values are kept between reads and filled again when the environment changes, so several tests
 * depend on the order of reads and changes. The last two tests cover numeric settings, which are
 * expected to follow their setting from one call to the next.
 */
#include "config/ConfigCloud.hpp"

#include "game/config/ConfigFixture.hpp"

#include <cstdlib>

namespace {

using bramble::ConfigApplication;
using bramble::ConfigCloud;
using testing_support::DeviceCase;

class ConfigCloudTest : public testing_support::ConfigFixture {
protected:
    // The environment variable belongs to the whole process, so it is removed here, where a failed
    // check cannot skip it, and does not reach later tests.
    void TearDown() override
    {
        ::unsetenv("BRAMBLE_SETTING_CLOUD_HOST_PROD");
        ConfigFixture::TearDown();
    }
    static void useWebBuild()
    {
        // useDevice() has to come first: it resets the device, which would also drop the web build
        // set on the next line.
        useDevice(DeviceCase::Windows);
        platform::device::Device::setWebBuild(platform::Value::object());
    }
};

TEST_F(ConfigCloudTest, IdsAndGatewayPerBuildAndEnvironment)
{
    struct Row {
        DeviceCase device; // Other stands for the web build
        const char* environment;
        std::string appId, url;
    };
    const std::vector<Row> rows = {
        {DeviceCase::Other, "development", "156", "https://dev.cloud.test/bramblesprint/amf/amf/appid/156/"},
        {DeviceCase::Linux, "development", "156", "https://dev.cloud.test/shared/amf/amf/appid/156/"},
        {DeviceCase::IPhone, "development", "155", "https://dev.cloud.test/shared/amf/amf/appid/155/"},
        {DeviceCase::Android, "development", "154", "https://dev.cloud.test/shared/amf/amf/appid/154/"},
        {DeviceCase::Other, "preprod", "183", "https://preprod.cloud.test/bramblesprint/amf/amf/appid/183/"},
        {DeviceCase::Mac, "preprod", "183", "https://preprod.cloud.test/shared/amf/amf/appid/183/"},
        {DeviceCase::IPad, "preprod", "182", "https://preprod.cloud.test/shared/amf/amf/appid/182/"},
        {DeviceCase::Android, "preprod", "181", "https://preprod.cloud.test/shared/amf/amf/appid/181/"},
        {DeviceCase::Other, "prod", "184", "https://prod.cloud.test/bramblesprint/amf/amf/appid/184/"},
        {DeviceCase::Windows, "prod", "184", "https://prod.cloud.test/shared/amf/amf/appid/184/"},
        {DeviceCase::IPhone, "prod", "180", "https://prod.cloud.test/shared/amf/amf/appid/180/"},
        {DeviceCase::Android, "prod", "179", "https://prod.cloud.test/shared/amf/amf/appid/179/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.environment) + " " + std::to_string(static_cast<int>(row.device)));
        if (row.device == DeviceCase::Other)
            useWebBuild();
        else
            useDevice(row.device);
        // useDevice() leaves ENVIRONMENT alone, so each row has to set it, and does so before the
        // first getter fills the values.
        ConfigApplication::ENVIRONMENT = row.environment;
        EXPECT_EQ(ConfigCloud::APPID(), row.appId);
        EXPECT_EQ(ConfigCloud::URL(), row.url);
        EXPECT_EQ(ConfigCloud::NAME(), "CloudService");
    }
}

TEST_F(ConfigCloudTest, IPhoneInProd)
{
    // ENVIRONMENT is not set here: after the fixture's reset it stands for production, hence 180
    // and not 155 or 182.
    useDevice(DeviceCase::IPhone);
    EXPECT_EQ(ConfigCloud::APPID(), "180");
    // The list does not depend on the device. Its order is desktop and web, then iOS, then
    // Android, and APPID() is the middle entry on an iPhone.
    EXPECT_EQ(ConfigCloud::APPIDs(), (std::vector<std::string>{"184", "180", "179"}));
    EXPECT_EQ(ConfigCloud::URL(), "https://prod.cloud.test/shared/amf/amf/appid/180/");
    EXPECT_EQ(ConfigCloud::KEY(), "ProdKey0123456789abcdefX");
}

TEST_F(ConfigCloudTest, EnvironmentIdListsAndKeys)
{
    struct Row {
        const char* environment;
        std::vector<std::string> ids;
        std::string key;
    };
    // Preprod shares the production key but has its own ids; development differs in both.
    const std::vector<Row> rows = {
        {"development", {"156", "155", "154"}, "devkeyxx"},
        {"preprod", {"183", "182", "181"}, "ProdKey0123456789abcdefX"},
        {"prod", {"184", "180", "179"}, "ProdKey0123456789abcdefX"},
    };
    for (const Row& row : rows) {
        ConfigApplication::ENVIRONMENT = row.environment;
        EXPECT_EQ(ConfigCloud::APPIDs(), row.ids) << row.environment;
        EXPECT_EQ(ConfigCloud::KEY(), row.key) << row.environment;
    }
}

TEST_F(ConfigCloudTest, WebBuildRefillsAfterTheEnvironmentChanged)
{
    useWebBuild();
    EXPECT_EQ(ConfigCloud::APPID(), "184");
    // There is no reset() between the two reads: assigning ENVIRONMENT is enough to turn 184 into
    // 156, and the web path must survive the refill.
    ConfigApplication::ENVIRONMENT = bramble::EnvironmentTypes::DEV;
    EXPECT_EQ(ConfigCloud::APPID(), "156");
    EXPECT_EQ(ConfigCloud::URL(), "https://dev.cloud.test/bramblesprint/amf/amf/appid/156/");
}

TEST_F(ConfigCloudTest, ValuesStandUntilTheEnvironmentChanges)
{
    // This first read fills the values. The override below then goes unseen until the environment
    // changes, and it shows under preprod because that environment reads cloud.key.production too.
    EXPECT_EQ(ConfigCloud::KEY(), "ProdKey0123456789abcdefX");
    platform::storage::Settings::overrideForTest("cloud.key.production", "OtherKey0123456789abcdef");
    EXPECT_EQ(ConfigCloud::KEY(), "ProdKey0123456789abcdefX");
    ConfigApplication::ENVIRONMENT = bramble::EnvironmentTypes::PREPROD;
    EXPECT_EQ(ConfigCloud::KEY(), "OtherKey0123456789abcdef");
}

TEST_F(ConfigCloudTest, SaltsByPosition)
{
    const std::vector<std::string> salts = {"salt-zero-0!", "salt-one-1!",  "salt-two-2!", "salt-three-3!",
                                            "salt-four-4!", "salt-five-5!", "salt-six-6!"};
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(ConfigCloud::getHASH(n), salts[n]) << n;
    // Valid positions are 0 to 6; one past either end gives no value instead of an empty string.
    EXPECT_EQ(ConfigCloud::getHASH(7), std::nullopt);
    EXPECT_EQ(ConfigCloud::getHASH(-1), std::nullopt);
    // The same list in every environment.
    ConfigApplication::ENVIRONMENT = bramble::EnvironmentTypes::DEV;
    EXPECT_EQ(ConfigCloud::getHASH(6), "salt-six-6!");
}

TEST_F(ConfigCloudTest, HostFromTheEnvironmentVariableReachesTheGetter)
{
    // The overrides from SetUp() include cloud.host.prod and would hide the variable, so they are
    // cleared and the path alone is put back. The variable's name is the key in capitals, with
    // underscores for dots, after BRAMBLE_SETTING_. No ConfigCloud getter has run yet in this
    // test, so the first fill sees the new host.
    platform::storage::Settings::clearTestOverrides();
    platform::storage::Settings::overrideForTest("cloud.gateway.sharedPath", "/shared/amf/amf/appid/");
    ::setenv("BRAMBLE_SETTING_CLOUD_HOST_PROD", "https://local.cloud.test:8443", 1);
    EXPECT_EQ(ConfigCloud::URL(), "https://local.cloud.test:8443/shared/amf/amf/appid/184/");
}

} // namespace

namespace {

TEST_F(ConfigCloudTest, CallTimeOutFallsBackToThirtySecondsOnABadSetting)
{
    struct Case {
        const char* text;
        double seconds;
    };
    // Zero, negative numbers, trailing text as in "7s" and the huge "1e9" all give 30, as does an
    // empty setting. Only "12.5" shows a setting being used, since "30" equals the fallback.
    const Case cases[] = {{"12.5", 12.5}, {"30", 30}, {"", 30}, {"abc", 30}, {"-4", 30},
                          {"0", 30},      {"7s", 30}, {"1e9", 30}};
    for (const Case& c : cases) {
        platform::storage::Settings::overrideForTest("cloud.callTimeoutSeconds", c.text);
        EXPECT_DOUBLE_EQ(ConfigCloud::CALL_TIMEOUT(), c.seconds) << '"' << c.text << '"';
    }
}

} // namespace

namespace {

TEST_F(ConfigCloudTest, WebPaymentBoundFallsBackToAMillionOnABadSetting)
{
    struct Case {
        const char* text;
        std::int64_t bound;
    };
    // Unlike the timeout, 0 is a valid bound here and is kept. Fractions are refused rather than
    // cut, so "2.5" does not become 2, and the twenty-digit number does not fit in 64 bits, so it
    // falls back as well.
    const Case cases[] = {{"50", 50},           {"0", 0},           {"1000000", 1'000'000}, {"", 1'000'000},
                          {"-1", 1'000'000},    {"2.5", 1'000'000}, {"lots", 1'000'000},
                          {"99999999999999999999", 1'000'000}};
    for (const Case& c : cases) {
        platform::storage::Settings::overrideForTest("cloud.tmpCreditsMax", c.text);
        EXPECT_EQ(ConfigCloud::TMP_CREDITS_MAX(), c.bound) << '"' << c.text << '"';
    }
}

} // namespace
