/*
 * Checks the easing curves, which are looked up by name and map progress from 0 to 1 onto an eased
 * value. Every listed curve is tested at both ends, a table then pins chosen curves at inner
 * points, and a last test covers a name that does not exist.
 */
#include "platform/display/Transitions.hpp"

#include "platform/core/Logger.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using platform::display::Transitions;

TEST(Transitions, EveryNamedCurveStartsAtZeroAndEndsAtOne)
{
    const auto names = Transitions::names();
    // Adding or removing a named curve means changing this count.
    EXPECT_EQ(names.size(), 17u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto curve = Transitions::get(name);
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
    }
}

TEST(Transitions, MidpointsFollowThePublishedFormulas)
{
    const double s = 1.70158;
    struct Row {
        const char* name;
        double at;
        double expected;
    };
    // Combined curves squeeze two halves together: easeInOut at 0.25 is half of easeIn at 0.5,
    // 0.125 / 2 = 0.0625, and easeOutIn at 0.25 is half of easeOut at 0.5, 0.4375. easeInBounce is
    // 1 minus easeOutBounce at the mirrored point.
    const std::vector<Row> rows = {
        {"linear", 0.3, 0.3},
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.5, 0.5},
        {"easeOutIn", 0.25, 0.4375},
        {"easeInBack", 0.5, 0.25 * ((s + 1) * 0.5 - s)},
        {"easeOutBack", 0.5, 0.25 * ((s + 1) * -0.5 + s) + 1},
        // overshoot: past the end before settling
        {"easeOutBack", 0.8, 0.04 * ((s + 1) * -0.2 + s) + 1},
        {"easeOutBounce", 0.5, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {"easeInBounce", 0.5, 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
        {"easeOutBounce", 0.2, 7.5625 * 0.04},
        {"easeOutElastic", 0.5, std::pow(2, -5) * std::sin((0.5 - 0.075) * 2 * std::numbers::pi / 0.3) + 1},
        {"easeInElastic", 0.5, -std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * std::numbers::pi / 0.3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.at));
        EXPECT_NEAR(Transitions::get(row.name)(row.at), row.expected, 1e-12);
    }
    // About 1.046, so callers must cope with values outside 0 to 1.
    EXPECT_GT(Transitions::easeOutBack(0.8), 1.0);
}

TEST(Transitions, AnUnknownNameWarnsAndIsLinear)
{
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Warning)
            warnings.emplace_back(text);
    });
    const auto curve = Transitions::get("easeSideways");
    // The sink refers to the local vector and must go before it does. The curve is called after
    // this, so the one warning comes from the lookup.
    platform::setLogSink(nullptr);
    EXPECT_DOUBLE_EQ(curve(0.3), 0.3);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("easeSideways"), std::string::npos);
    // Looking up an unknown name does not register it.
    EXPECT_FALSE(Transitions::exists("easeSideways"));
    EXPECT_TRUE(Transitions::exists("easeOutBack"));
}
