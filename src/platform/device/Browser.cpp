#include "platform/device/Browser.hpp"

#include "platform/core/Logger.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace platform::device {

namespace {

Browser::Opener& opener()
{
    static Browser::Opener instance;
    return instance;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

bool Browser::isWebAddress(const std::string& address)
{
    const bool web = (startsWith(address, "https://") || startsWith(address, "http://")) &&
                     address.find("://") + 3 < address.size();
    // Spaces and control characters have no place in an address.
    const bool clean = std::none_of(address.begin(), address.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
    return web && clean;
}

bool Browser::open(const std::string& address)
{
    if (!isWebAddress(address)) {
        logWarning("Browser: not a web address; nothing is opened");
        return false;
    }
    if (opener())
        return opener()(address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        logWarning(std::string("Browser: the page could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Browser::setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}

} // namespace platform::device
