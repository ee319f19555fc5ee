/*
 * Checks where getApplicationVersion takes its answer from on each kind of build. The web build
 * and the desktop give the configured version, while phones parse the installed application
 * descriptor. A descriptor that cannot be parsed gives an empty text and one warning.
 * DeviceFixture supplies the device and the log, and the test class adds the descriptor and the
 * configuration to what is reset.
 */
#include "utils/system/getApplicationVersion.hpp"

#include "DeviceFixture.hpp"
#include "config/ConfigApplication.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/device/ApplicationDescriptor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::ConfigApplication;
using bramble::getApplicationVersion;
using platform::device::ApplicationDescriptor;
using testing_support::DeviceCase;

class GetApplicationVersionTest : public utils_test::DeviceFixture {
protected:
    // DeviceFixture calls this before and after each test. Without it, the web flag that one test
    // sets to true would stay on and hide the descriptor from the phone tests.
    void resetInstalled() override
    {
        ApplicationDescriptor::reset();
        ConfigApplication::reset();
    }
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
    // The installed descriptor says 1.4.2, so 1.1.0 shows that it was not used.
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
    // In the second row the root is in the namespace "urn:a", so the unprefixed 9.9 is passed over
    // for the prefixed 2.0.1. A well-formed descriptor without a version number gives an empty
    // text.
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
        // Cleared for each descriptor, so that the count below covers one call only.
        log->lines.clear();
        ApplicationDescriptor::install(descriptor);
        EXPECT_EQ(getApplicationVersion(), "");
        ASSERT_EQ(log->lines.size(), 1u);
        EXPECT_EQ(log->lines[0].rfind("getApplicationVersion - unreadable application descriptor", 0), 0u)
            << log->lines[0];
    }
}

} // namespace
