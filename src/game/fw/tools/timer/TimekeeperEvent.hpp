#pragma once

#include "platform/core/Event.hpp"

#include <memory>

namespace bramble {

// Announces a new value of a Timekeeper. Always bubbles.
class TimekeeperEvent : public platform::Event {
public:
    static constexpr const char* CHANGE = "change";

    TimekeeperEvent(std::string type, double time) : platform::Event(std::move(type), true), time(time) {}
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<TimekeeperEvent>(*this); }

    // The keeper's new value, in milliseconds.
    double time;
};

} // namespace bramble
