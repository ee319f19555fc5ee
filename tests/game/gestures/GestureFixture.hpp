#pragma once

#include "gestures/GestureManager.hpp"
#include "gestures/data/Gesture.hpp"
#include "gestures/data/GestureVars.hpp"
#include "gestures/events/GestureEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "support/ManualRuntime.hpp"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gestures_test {

using platform::display::TouchPhase;

// One call of a description's callback, as the callback saw its event.
struct Call {
    std::string name;
    std::string state;
    double dx = 0;
    double dy = 0;
    double dScale = 0;
    double rotation = 0;
    double interval = 0;
    bool possible = false;
    bramble::GestureManager* gm = nullptr;
};

// A stage on a runtime with a manual clock, and a 100 x 100 target at (100, 100). Touches go
// through the stage's touch processor; each touch() runs one frame, so due timers fire first.
class GestureFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(800, 600);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        target = std::make_shared<platform::display::Quad>(100, 100);
        target->setX(100);
        target->setY(100);
        stage->addChild(target);
        // Time since start well past the swipe's 0.1 s, as in a running game.
        clock.advance(10);
    }
    void TearDown() override
    {
        // Leaving the stage releases the target's managers.
        target->removeFromParent();
        stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
    }

    // Makes the target cover the given stage rectangle.
    void placeTarget(double x, double y, double width, double height)
    {
        target->setX(x);
        target->setY(y);
        target->setWidth(width);
        target->setHeight(height);
    }

    void touch(int id, TouchPhase phase, double x, double y)
    {
        stage->touchProcessor().enqueue(id, phase, x, y);
        runtime.step();
    }
    void begin(double x, double y) { touch(0, TouchPhase::Began, x, y); }
    void move(double x, double y) { touch(0, TouchPhase::Moved, x, y); }
    void end(double x, double y) { touch(0, TouchPhase::Ended, x, y); }
    void tapAt(double x, double y)
    {
        begin(x, y);
        end(x, y);
    }
    // Moves the clock on and runs one frame.
    void waitMs(double ms)
    {
        clock.advanceMs(ms);
        runtime.step();
    }

    // A callback that records its calls under the name.
    bramble::GestureCallback record(const std::string& name)
    {
        return [this, name](bramble::GestureEvent& e) {
            calls.push_back({name, e.state, e.dx, e.dy, e.dScale, e.rotation, e.interval, e.possible, e.gm});
        };
    }
    // A description of the type whose recognised callback records under the type's name.
    std::shared_ptr<bramble::Gesture> described(const std::string& type)
    {
        auto description = std::make_shared<bramble::Gesture>(type);
        description->onRecognized(record(type));
        return description;
    }

    // "name:state" of every call, in order.
    std::vector<std::string> heard() const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            out.push_back(c.name + ":" + c.state);
        return out;
    }
    std::vector<std::string> recognized() const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.state == "recognized")
                out.push_back(c.name);
        return out;
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::display::Quad> target;
    std::vector<Call> calls;
};

} // namespace gestures_test
