/*
 * Remembers the idle mode and passes it to SDL's screen saver switch; the other calls become
 * events for this object's listeners.
 */
#include "platform/device/NativeApplication.hpp"

#include "platform/device/InvokeEvent.hpp"

#include <SDL.h>

namespace platform::device {

Status NativeApplication::setSystemIdleMode(IdleMode mode)
{
    // Stored even while SDL video is down: DesktopWindow::open() later passes the stored mode back
    // in here.
    _idleMode = mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (mode == IdleMode::KeepAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    return {};
}

void NativeApplication::activate()
{
    Event event(ACTIVATE);
    dispatchEvent(event);
}

void NativeApplication::deactivate()
{
    Event event(DEACTIVATE);
    dispatchEvent(event);
}

void NativeApplication::invoke(Value arguments)
{
    InvokeEvent event(std::move(arguments));
    dispatchEvent(event);
}

} // namespace platform::device
