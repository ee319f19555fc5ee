#pragma once

#include <string>

namespace platform::device {

// The installed application's descriptor: the XML document the package was built with (its
// id, name and version number). A phone build installs it at start; the desktop and the web
// build have none, so its text is "" there. A test installs one to stand in for a phone.
class ApplicationDescriptor {
public:
    ApplicationDescriptor() = delete;

    // The descriptor's XML text, "" when none is installed.
    static const std::string& text();
    static void install(std::string xmlText);
    static void reset();
};

} // namespace platform::device
