#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Value.hpp"

#include <memory>

namespace platform::device {

// "invoke": the application was started or called again, with its argument list.
class InvokeEvent : public Event {
public:
    static constexpr const char* INVOKE = "invoke";

    // Anything but an array is taken as an empty list.
    explicit InvokeEvent(Value arguments);

    // Always an array.
    const Value& arguments() const { return _arguments; }

    std::shared_ptr<Event> clone() const override;

private:
    Value _arguments;
};

} // namespace platform::device
