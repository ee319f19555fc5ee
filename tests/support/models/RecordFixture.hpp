#pragma once

#include "config/ConfigApplication.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/Device.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace bramble::test {

// A desktop with a known hardware address, a stopped clock and no configuration loaded, so
// that records built in a test start from known identities, times and defaults.
class RecordFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000;
    static constexpr const char* kMac = "02:00:5e:10:20:30";

    void SetUp() override
    {
        platform::installClock(&_clock);
        resetWorld();
        platform::device::DeviceFacts facts;
        facts.osText = "Linux 6.1.0";
        facts.networkInterfaces = {{"en0", true, kMac}};
        platform::device::Device::setFacts(facts);
    }

    void TearDown() override
    {
        resetWorld();
        platform::installClock(nullptr);
    }

    static void resetWorld()
    {
        XMLManager::reset();
        Consts::reset();
        ConfigApplication::reset();
        SystemProperties::reset();
        platform::device::Device::reset();
    }

    platform::ManualClock _clock{static_cast<double>(kNow) * 1000.0};
};

} // namespace bramble::test
