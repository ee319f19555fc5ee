#include "utils/time/getYYMMDD.hpp"

#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the test in a fixed time zone and puts the machine's back afterwards.
class GetYYMMDDTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            _savedTz = tz;
    }
    void TearDown() override
    {
        platform::installClock(nullptr);
        if (_savedTz)
            setenv("TZ", _savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void useZone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> _savedTz;
};

TEST_F(GetYYMMDDTest, TheLocalDateAsSixDigits)
{
    struct Row {
        const char* zone;
        double wallMs;
        std::string date;
    };
    const std::vector<Row> rows = {
        {"UTC", 1741132800000.0, "250305"},   // 2025-03-05 00:00:00 UTC
        {"UTC", 1741219199999.0, "250305"},   // its last millisecond
        {"UTC", 946684800000.0, "000101"},    // 2000-01-01: the year's digits keep their zero
        {"UTC", 4102444799000.0, "991231"},   // 2099-12-31 23:59:59
        {"UTC", 0.0, "700101"},               // the epoch
        {"EST5", 1741132800000.0, "250304"},  // five hours behind: still the day before
        {"UTC-9", 1741186800000.0, "250306"}, // 2025-03-05 15:00 UTC is the 6th nine hours east
        {"UTC", -86400000.0 + 1.0, "691231"}, // just after midnight before the epoch
    };
    for (const Row& row : rows) {
        useZone(row.zone);
        platform::ManualClock clock(row.wallMs);
        platform::installClock(&clock);
        EXPECT_EQ(bramble::getYYMMDD(), row.date) << row.zone << " " << row.wallMs;
        platform::installClock(nullptr);
    }
}

} // namespace
