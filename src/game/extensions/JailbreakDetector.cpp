/*
 * Asks the native side for the jailbreak state on iOS only, leaving the context lookup to the base
 * wrapper.
 */
#include "extensions/JailbreakDetector.hpp"

#include "fw/tools/system/SystemProperties.hpp"

namespace bramble {

JailbreakDetector::JailbreakDetector(Token token)
    : SingleInstance(token, "This is a singleton, use getInstance, do not call the constructor directly")
{
    open(NAME, "[JailbreakDetector] extCtx is null.");
}

bool JailbreakDetector::isSupported() const
{
    return SystemProperties::isDeviceIOS();
}

bool JailbreakDetector::isJailbreak()
{
    // The constructor opens the context on any platform, so the platform has to be checked here.
    if (!isSupported())
        return false;
    return call("isJailbreak").asBool();
}

} // namespace bramble
