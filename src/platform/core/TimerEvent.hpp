#pragma once

#include "platform/core/Event.hpp"

namespace platform {

// What a Timer dispatches: "timer" each period, "timerComplete" after the last one.
class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false);
    std::shared_ptr<Event> clone() const override;
};

} // namespace platform
