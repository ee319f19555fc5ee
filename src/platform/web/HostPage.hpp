#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <string>
#include <vector>

namespace platform::web {

// The page's side of the scripting bridge: the script functions of the page that hosts the web
// build. A real web build implements it on the browser's script bridge; the desktop's --web run
// has a stand-in (DesktopHostPage). A page answers later by calling the game's offered functions
// through PageBridge::call, on the loop.
class HostPage {
public:
    virtual ~HostPage() = default;

    // Runs the page's function of that name. Fails for a name the page does not have, or
    // arguments it cannot take.
    virtual Result<Value> call(const std::string& name, const std::vector<Value>& arguments) = 0;
};

} // namespace platform::web
