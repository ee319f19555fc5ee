#pragma once

#include "platform/core/Value.hpp"
#include "platform/device/NativeExtension.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bramble {

// A native extension context of the game's own: named calls with positional arguments, and
// notices that come back as status messages (a code and a level). None on the desktop; a phone
// build links them in, a test installs recording ones.
class ExtensionContext : public platform::device::NativeExtension {
public:
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

    virtual platform::Value call(const std::string& name, const std::vector<platform::Value>& arguments) = 0;

    // The one listener of the wrapper that opened the context.
    void setStatusListener(StatusListener listener) { _status = std::move(listener); }
    // How the native side reports.
    void status(const std::string& code, const std::string& level)
    {
        if (StatusListener listener = _status)
            listener(code, level);
    }

    // The context of that extension id, or none.
    static std::shared_ptr<ExtensionContext> open(std::string_view id)
    {
        return std::dynamic_pointer_cast<ExtensionContext>(platform::device::NativeExtensions::find(id));
    }

private:
    StatusListener _status;
};

} // namespace bramble
