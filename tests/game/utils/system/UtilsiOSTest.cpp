/*
 * Feeds operating-system texts to UtilsiOS and checks the version and the iPod model it reads out
 * of them. Each row replaces the device facts through useOs, so the rows do not depend on each
 * other. The comparisons take an optional version and treat an equal one as not lower.
 */
#include "utils/system/UtilsiOS.hpp"

#include "fw/tools/system/SystemProperties.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "platform/device/Device.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::SystemProperties;
using bramble::UtilsiOS;
using platform::device::Device;
using testing_support::DeviceCase;

class UtilsiOSTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Both resets are needed: the device facts and the properties read from them are global
        // and would reach the next test.
        SystemProperties::reset();
        Device::reset();
    }
    // An iOS device, or the desktop, with that operating-system text.
    void useOs(const std::string& osText, bool ios = true)
    {
        auto facts = testing_support::deviceFacts(ios ? DeviceCase::IPhone : DeviceCase::Linux);
        facts.osText = osText;
        Device::setFacts(facts);
        // Done after the new facts are set, so that the next read picks up this text and not the
        // one of the previous row.
        SystemProperties::reset();
    }
};

TEST_F(UtilsiOSTest, ReadsTheVersionAfterTheLastOS)
{
    // The version is the word after the last "OS" that has one. In "OS 1 OS 8.1" that gives 8.1
    // and not 1, and with a trailing "OS" the earlier one is used.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"iPhone OS 7.0.4 iPhone5,2", "7.0.4"},
        {"iPhone OS 6.1.3 iPod5,1", "6.1.3"},
        {"OS 1 OS 8.1", "8.1"},
        {"iPhone OS 8.1 OS", "8.1"}, // a last "OS" has no word after it
        {"iPhone OS", ""},
        {"iPhone os 7.0", ""}, // the word is "OS" exactly
        {"iPhoneOS 7.0", ""},
        {"", ""},
    };
    for (const auto& [os, version] : rows) {
        useOs(os);
        EXPECT_EQ(UtilsiOS::getOsVersion(), version) << os;
    }
}

TEST_F(UtilsiOSTest, LowerOsVersion)
{
    struct Row {
        std::string os;
        std::string version;
        bool lower;
    };
    // The "Linux" row still runs on iPhone facts, because useOs defaults to iOS; its text has no
    // "OS" word, so the version is empty and counts as lower. Asking with an empty version also
    // answers true, even for 7.0.4.
    const std::vector<Row> rows = {
        {"iPhone OS 6.1.3 iPhone4,1", "7.0.0", true},
        {"iPhone OS 7.0.0 iPhone5,2", "7.0.0", false}, // exactly the version asked
        {"iPhone OS 7.0.4 iPhone5,2", "7.0.0", false},
        {"iPhone OS 7.0 iPhone5,2", "7.0.0", true}, // "7.0" is older than "7.0.0"
        {"iPhone OS 8.0 iPad3,4", "7.0.0", false},
        {"Linux 6.1.0", "7.0.0", true}, // no version known
        {"iPhone OS 7.0.4 iPhone5,2", "", true},
    };
    for (const Row& row : rows) {
        useOs(row.os);
        EXPECT_EQ(UtilsiOS::isLowerOsVersion(row.version), row.lower) << row.os << " / " << row.version;
    }
    useOs("iPhone OS 6.1.3 iPhone4,1");
    EXPECT_TRUE(UtilsiOS::isLowerOsVersion()) << "7.0.0 by default";
}

TEST_F(UtilsiOSTest, IPodOnlyOnIOS)
{
    useOs("iPhone OS 6.1.3 iPod5,1");
    EXPECT_TRUE(UtilsiOS::isIPod());
    useOs("iPhone OS 7.0.4 iPhone5,2");
    EXPECT_FALSE(UtilsiOS::isIPod());
    // The text does name an iPod, so only the desktop device can make the answer false.
    useOs("iPod touch 5,1", false);
    EXPECT_FALSE(UtilsiOS::isIPod()) << "not an iOS device";
}

TEST_F(UtilsiOSTest, IPodLowerVersionReadsTheModelWord)
{
    struct Row {
        std::string os;
        std::string version;
        bool lower;
    };
    // The comma in the model reads like a dot: iPod5,1 equals 5.1, is above 5.0 and is below 6.0.
    // Without an iPod word the answer is false, unlike isLowerOsVersion, where an unknown version
    // counts as lower.
    const std::vector<Row> rows = {
        {"iPhone OS 6.1.3 iPod4,1", "5.0", true},    {"iPhone OS 6.1.3 iPod5,1", "5.0", false},
        {"iPhone OS 6.1.3 iPod5,0", "5.0", false}, // equal
        {"iPhone OS 6.1.3 iPod5,1", "5.1", false},   {"iPhone OS 6.1.3 iPod5,1", "6.0", true},
        {"iPod3,1 OS 6.1.3 iPod7,1", "5.0", false},  // the last iPod word counts
        {"iPhone OS 7.0.4 iPhone5,2", "5.0", false}, // no iPod
    };
    for (const Row& row : rows) {
        useOs(row.os);
        EXPECT_EQ(UtilsiOS::isIPodLowerVersion(row.version), row.lower) << row.os << " / " << row.version;
    }
    useOs("iPhone OS 6.1.3 iPod4,1");
    EXPECT_TRUE(UtilsiOS::isIPodLowerVersion()) << "5.0 by default";
}

} // namespace
