#pragma once

#include "extensions/ExtensionContext.hpp"
#include "platform/core/EventDispatcher.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

// What the native-service wrappers share: one context opened at creation, calls skipped without
// it, trace lines only with the debug flag on.
class ExtensionWrapper : public platform::EventDispatcher {
protected:
    // Opens the context and listens to its status messages; without one, writes the wrapper's
    // own line whatever the debug flag.
    void open(const char* id, const char* missingLine);
    // Nothing (and an undefined answer) without a context.
    platform::Value call(const std::string& name, std::vector<platform::Value> arguments = {});
    void trace(const std::string& text) const;
    virtual void onStatus(const std::string& code, const std::string& level);

    bool _debug = false;
    std::shared_ptr<ExtensionContext> _context;
};

} // namespace bramble
