#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PayloadEvent.hpp"

#include <array>
#include <span>

// X(constant, type text)
#define BRAMBLE_EVENT_APPLICATION_TYPES(X)                                                                   \
    X(CMD_START_VIEWS, "EventApplication.CMD_START_VIEWS")                                                   \
    X(CMD_SAVE, "EventApplication.CMD_SAVE")                                                                 \
    X(CMD_REBOOT, "EventApplication.CMD_REBOOT")                                                             \
    X(CMD_DEACTIVATE, "EventApplication.CMD_DEACTIVATE")                                                     \
    X(CMD_ACTIVATE, "EventApplication.CMD_ACTIVATE")

namespace bramble {

// Life-cycle requests: start the main screens, save, reboot, go to and come back from the
// background. The save request's payload counts as versioned when its integer value is 1.
class EventApplication : public PayloadEvent<EventApplication> {
public:
    BRAMBLE_EVENT_APPLICATION_TYPES(BRAMBLE_NAMED_CONST)

    using PayloadEvent::PayloadEvent;

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_APPLICATION_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_APPLICATION_TYPES
