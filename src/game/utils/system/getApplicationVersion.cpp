#include "utils/system/getApplicationVersion.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/ApplicationDescriptor.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace bramble {

std::string getApplicationVersion()
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice())
        return ConfigApplication::APPLICATION_VERSION;

    auto descriptor = platform::xml::XmlDocument::parse(platform::device::ApplicationDescriptor::text());
    if (!descriptor) {
        Log::w("getApplicationVersion - unreadable application descriptor: " + descriptor.error());
        return "";
    }
    // The element is looked for in the descriptor's own namespace, the one its root is in: the
    // XML layer compares names as written, so that is the root's prefix, if it has one.
    const platform::xml::XmlNode root = descriptor.value().root();
    const std::string rootName = root.name();
    const std::size_t colon = rootName.find(':');
    const std::string prefix = colon == std::string::npos ? "" : rootName.substr(0, colon + 1);
    const platform::xml::XmlNode version = root.child(prefix + "versionNumber");
    if (version.empty())
        Log::w("getApplicationVersion - the application descriptor has no versionNumber");
    return version.text();
}

} // namespace bramble
