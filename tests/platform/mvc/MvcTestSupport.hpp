#pragma once

#include "platform/core/Event.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mvc_test {

// An event with a payload, a subclass of it and an unrelated class: the command map tells them
// apart by their exact class.
class PingEvent : public platform::Event {
public:
    explicit PingEvent(std::string type, int payload = 0) : platform::Event(std::move(type)), payload(payload)
    {
    }
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<PingEvent>(*this); }
    int payload;
};

class SubPingEvent : public PingEvent {
public:
    using PingEvent::PingEvent;
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<SubPingEvent>(*this); }
};

class OtherEvent : public platform::Event {
public:
    using platform::Event::Event;
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<OtherEvent>(*this); }
};

// A record of what ran, in order.
using Journal = std::vector<std::string>;

// The current stage for the test, and none afterwards.
class StageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(800, 600);
        platform::display::Stage::setCurrent(stage.get());
    }
    void TearDown() override { platform::display::Stage::setCurrent(nullptr); }

    std::shared_ptr<platform::display::Stage> stage;
};

} // namespace mvc_test
