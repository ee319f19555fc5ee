#include "gestures/gestures/TapGestureRecognizer.hpp"

#include "../GestureFixture.hpp"
#include "gestures/utils/GestureConfigKey.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace bramble;
using gestures_test::GestureFixture;

namespace {

struct Point2 {
    double x;
    double y;
};

} // namespace

// The target covers 100..200 on both axes; a tap counts up to 80 pixels outside it.
class TapGestureRecognizerTest : public GestureFixture {};

TEST_F(TapGestureRecognizerTest, ReleasesAtAndAroundTheMaximumDistance)
{
    struct Case {
        const char* name;
        std::vector<Point2> moves;
        Point2 release;
        std::optional<double> maxDist;
        bool pointMode;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"still", {}, {150, 150}, {}, false, true},
        {"50 outside", {{250, 150}}, {250, 150}, {}, false, true},
        {"80 outside, on the edge", {{280, 150}}, {280, 150}, {}, false, true},
        {"81 outside", {{281, 150}}, {281, 150}, {}, false, false},
        {"100 outside", {{300, 150}}, {300, 150}, {}, false, false},
        {"100 outside and back", {{300, 150}, {150, 150}}, {150, 150}, {}, false, true},
        {"81 left", {{19, 150}}, {19, 150}, {}, false, false},
        {"81 above", {{150, 19}}, {150, 19}, {}, false, false},
        {"81 below", {{150, 281}}, {150, 281}, {}, false, false},
        {"max_dist 0, on the edge", {{200, 150}}, {200, 150}, 0.0, false, true},
        {"max_dist 0, one out", {{201, 150}}, {201, 150}, 0.0, false, false},
        {"max_dist 120", {{300, 150}}, {300, 150}, 120.0, false, true},
        {"max_dist negative counts as 0", {{201, 150}}, {201, 150}, -5.0, false, false},
        {"point mode, still", {}, {150, 150}, {}, true, true},
        {"point mode, any move", {{151, 150}}, {151, 150}, {}, true, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        auto tap = described("tap");
        if (c.maxDist)
            tap->setConfig(GestureConfigKey::MAX_DIST, *c.maxDist);
        tap->setConfig(GestureConfigKey::POINT_MODE, c.pointMode);
        auto manager = GestureManager::add(target, GestureVars().onTap(tap).vars());
        begin(150, 150);
        for (const auto& m : c.moves)
            move(m.x, m.y);
        end(c.release.x, c.release.y);
        EXPECT_EQ(!calls.empty(), c.expected) << c.name;
        manager->dispose();
    }
}

TEST_F(TapGestureRecognizerTest, EveryMoveTellsWhetherTheTapIsStillPossible)
{
    auto tap = described("tap");
    tap->onPossible(record("tap"));
    GestureManager::add(target, GestureVars().onTap(tap).vars());
    begin(150, 150);
    move(300, 150);
    move(160, 150);
    end(160, 150);
    std::vector<std::string> seen;
    for (const auto& c : calls)
        seen.push_back(c.state + (c.state == "possible" ? (c.possible ? "+" : "-") : ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"possible+", "possible-", "possible+", "recognized"}));
}
