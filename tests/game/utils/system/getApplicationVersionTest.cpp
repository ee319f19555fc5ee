#include "utils/system/getApplicationVersion.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/utils/WarningLog.hpp"
#include "platform/device/ApplicationDescriptor.hpp"
#include "platform/device/Device.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::ConfigApplication;
using bramble::getApplicationVersion;
using platform::device::ApplicationDescriptor;
using platform::device::Device;
using testing_support::DeviceCase;

class GetApplicationVersionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAll();
        log = utils_test::WarningLog::listen();
    }
    void TearDown() override { resetAll(); }
    static void resetAll()
    {
        bramble::SystemProperties::reset();
        Device::reset();
        ApplicationDescriptor::reset();
        ConfigApplication::reset();
        bramble::Log::reset();
    }
    void useDevice(DeviceCase kind)
    {
        Device::setFacts(testing_support::deviceFacts(kind));
        bramble::SystemProperties::reset();
    }

    std::shared_ptr<utils_test::WarningLog> log;
};

constexpr const char* kDescriptor = R"(<?xml version="1.0" encoding="utf-8"?>
<application xmlns="urn:bramble:application:1">
  <id>com.quorvel.bramblesprint</id>
  <versionNumber>1.4.2</versionNumber>
</application>)";

TEST_F(GetApplicationVersionTest, TheWebBuildAndTheDesktopAnswerTheApplicationVersion)
{
    ApplicationDescriptor::install(kDescriptor);
    useDevice(DeviceCase::Linux);
    EXPECT_EQ(getApplicationVersion(), "1.1.0");
    useDevice(DeviceCase::Windows);
    EXPECT_EQ(getApplicationVersion(), "1.1.0");

    useDevice(DeviceCase::IPhone);
    ConfigApplication::PLATFORM_WEB = true;
    EXPECT_EQ(getApplicationVersion(), "1.1.0") << "the web flag wins over the device";
}

TEST_F(GetApplicationVersionTest, PhonesReadTheDescriptorInItsOwnNamespace)
{
    struct Row {
        std::string descriptor;
        std::string version;
    };
    const std::vector<Row> rows = {
        {kDescriptor, "1.4.2"},
        {R"(<app:application xmlns:app="urn:a"><versionNumber>9.9</versionNumber>)"
         R"(<app:versionNumber>2.0.1</app:versionNumber></app:application>)",
         "2.0.1"},
        {R"(<application><versionNumber>3.1.0</versionNumber></application>)", "3.1.0"},
        {R"(<application><name>Sprint</name></application>)", ""},
    };
    useDevice(DeviceCase::Android);
    for (const Row& row : rows) {
        ApplicationDescriptor::install(row.descriptor);
        EXPECT_EQ(getApplicationVersion(), row.version) << row.descriptor;
    }
}

TEST_F(GetApplicationVersionTest, AMissingOrBrokenDescriptorIsEmptyWithAWarning)
{
    useDevice(DeviceCase::IPhone);
    for (const std::string descriptor : {"", "<application><versionNumber>1.0"}) {
        log->lines.clear();
        ApplicationDescriptor::install(descriptor);
        EXPECT_EQ(getApplicationVersion(), "");
        ASSERT_EQ(log->lines.size(), 1u);
        EXPECT_EQ(log->lines[0].rfind("getApplicationVersion - unreadable application descriptor", 0), 0u)
            << log->lines[0];
    }
}

} // namespace
