/*
 * Links a wrapper to its native context: requests go out through call(), and status messages come
 * back through the virtual onStatus(), which by default only traces them.
 */
#include "extensions/ExtensionWrapper.hpp"

#include "platform/core/Logger.hpp"

#include <utility>

namespace bramble {

void ExtensionWrapper::open(const char* id, const char* missingLine)
{
    _context = ExtensionContext::open(id);
    if (!_context) {
        platform::logWarning(missingLine);
        return;
    }
    // A context holds a single listener, so this replaces an earlier one. The lambda keeps a plain
    // this, so the wrapper must be alive whenever a message arrives.
    _context->setStatusListener(
        [this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

platform::Value ExtensionWrapper::call(const std::string& name, std::vector<platform::Value> arguments)
{
    if (!_context)
        return platform::Value::undefined();
    return _context->call(name, arguments);
}

void ExtensionWrapper::trace(const std::string& text) const
{
    if (_debug)
        platform::logInfo(text);
}

void ExtensionWrapper::onStatus(const std::string& code, const std::string& level)
{
    trace(code + " " + level);
}

} // namespace bramble
