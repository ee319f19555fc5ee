#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class EventDispatcher;
}

namespace app {

// Every type text the game sends on its bus: those of its event classes and the context's own
// start-up notice, each once.
const std::vector<std::string>& busEventTypes();

// Hears each of those types on the bus before anyone else does, so that the types come out in
// the order they were sent even when a listener sends the next one from inside its own.
void traceBus(platform::EventDispatcher& bus, std::function<void(std::string_view type)> print);

} // namespace app
