#pragma once

#include "consts/NamedConst.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Value.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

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
class EventApplication : public EventBasic {
public:
    BRAMBLE_EVENT_APPLICATION_TYPES(BRAMBLE_NAMED_CONST)

    EventApplication(std::string type, ObjectRef sender, platform::Value data = nullptr, bool bubbles = false,
                     bool cancelable = false);

    // The payload; null when there is none.
    const platform::Value& dataValue() const;
    void setDataValue(platform::Value data) { setData(std::move(data)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_APPLICATION_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_APPLICATION_TYPES
