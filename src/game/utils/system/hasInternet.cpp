/*
 * Answers from the network extension on mobile devices and assumes a connection elsewhere.
 */
#include "utils/system/hasInternet.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"

namespace bramble {

bool hasInternet()
{
    if (!SystemProperties::isMobileDevice())
        return true;
    auto extension = platform::device::NativeExtensions::find<platform::device::NetworkInfoExtension>();
    if (!extension) {
        Log::w("hasInternet - the network information extension is not integrated");
        return false;
    }
    // The answer is the extension's own; no request is sent from here to test the connection.
    return extension->isConnected();
}

} // namespace bramble
