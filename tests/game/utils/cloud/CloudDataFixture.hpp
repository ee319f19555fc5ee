/*
 * Gives cloud data tests a fixed environment: time, randomness and salts are replaced before each
 * test and put back afterwards. The replacements are global, so a test class that overrides SetUp
 * or TearDown has to call these versions too. Helpers supply a varied save object and search the
 * warnings collected during the test.
 */
#pragma once

#include "config/ConfigCloud.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "game/utils/WarningLog.hpp"
#include "platform/core/Clock.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/core/Value.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace cloud_test {

// Seven known salts, a stopped clock and a scripted random source, so envelopes come out the
// same in every run; warnings are kept for the tests that expect one.
class CloudDataFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000;
    static constexpr std::array<const char*, 7> kSalts = {
        "Salt#Zero-0000", "Salt#One-1111",  "Salt#Two-2222", "Salt#Three-333",
        "Salt#Four-4444", "Salt#Five-5555", "Salt#Six-66666"};

    void SetUp() override
    {
        platform::installClock(&_clock);
        platform::installRandom(&_random);
        for (std::size_t n = 0; n < kSalts.size(); ++n)
            platform::storage::Settings::overrideForTest("cloud.salt." + std::to_string(n), kSalts[n]);
        // Comes after the overrides, so that the configuration starts afresh with the new salts
        // already in place.
        bramble::ConfigCloud::reset();
        _log = utils_test::WarningLog::listen();
    }

    void TearDown() override
    {
        bramble::Log::reset();
        platform::storage::Settings::clearTestOverrides();
        bramble::ConfigCloud::reset();
        // Clock and random source are members installed by address, so the globals must let go of
        // them before the fixture is destroyed.
        platform::installRandom(nullptr);
        platform::installClock(nullptr);
    }

    // Matches any part of a line, so tests need not repeat a whole warning.
    bool warned(const std::string& part) const
    {
        return std::any_of(_log->lines.begin(), _log->lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // A save object with every kind of value the game's tables hold.
    static platform::Value sampleSave()
    {
        using platform::Value;
        // Includes the awkward cases: a non-ASCII name, an empty array, a negative fraction, a
        // null, and 2 to the power of 40, which does not fit in 32 bits.
        return Value::object(
            {{"timestamp", kNow},
             {"save", Value::object({{"saveType", "remote"}, {"ui", 3}, {"v", 12}, {"ts", "1700000000"}})},
             {"users", Value::array({Value::object({{"fName", "Zoë"}, {"xp", 250}, {"ftu", 1}})})},
             {"friends", Value::array({Value::object(
                             {{"aid", "77"}, {"fbuid", "1002"}, {"worlds", Value::array({0, 2})}})})},
             {"ftu", Value::array({Value::object({{"id", 0}, {"finished", true}})})},
             {"transactions", Value::array()},
             {"ratio", -0.25},
             {"outside29Bits", std::int64_t{1} << 40},
             {"nothing", nullptr}});
    }

    // The clock counts in milliseconds and stands 400 past the second, so code that cuts to whole
    // seconds still gets kNow.
    platform::ManualClock _clock{static_cast<double>(kNow) * 1000.0 + 400.0};
    platform::ScriptedRandom _random{{0.5}};
    std::shared_ptr<utils_test::WarningLog> _log;
};

} // namespace cloud_test
