#pragma once

#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/utils/WarningLog.hpp"
#include "platform/device/Device.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace utils_test {

// A device chosen per test and the warnings of the log. The properties read from the device are
// cached, so they are dropped around each test and with each new device.
class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAll();
        log = WarningLog::listen();
    }
    void TearDown() override { resetAll(); }

    // What else a test installs, undone with the device.
    virtual void resetInstalled() {}

    void useDevice(testing_support::DeviceCase kind)
    {
        platform::device::Device::setFacts(testing_support::deviceFacts(kind));
        bramble::SystemProperties::reset();
    }

    std::shared_ptr<WarningLog> log;

private:
    void resetAll()
    {
        bramble::SystemProperties::reset();
        platform::device::Device::reset();
        resetInstalled();
        bramble::Log::reset();
    }
};

} // namespace utils_test
