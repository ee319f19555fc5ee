#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

namespace platform::device {

// The running application as the runtime shows it: its foreground and background
// notifications and the switch that keeps the device awake. It exists on the desktop and is
// absent in the web build (Device::nativeApplication() answers none there).
//
// Events: "activate" and "deactivate" (plain events), "invoke" (an InvokeEvent with the
// argument list). The window layer sends them from the loop; tests send them directly.
class NativeApplication : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* INVOKE = "invoke";

    enum class IdleMode { Normal, KeepAwake };

    IdleMode systemIdleMode() const { return _idleMode; }
    // Keeps the screen from dimming or locking while the game runs. Takes effect at once when
    // SDL video is up, else when the window layer opens its window and reads the mode.
    Status setSystemIdleMode(IdleMode mode);

    void activate();
    void deactivate();
    // Anything but an array is sent as an empty list.
    void invoke(Value arguments);

private:
    IdleMode _idleMode = IdleMode::Normal;
};

} // namespace platform::device
