/*
 * Checks an address and passes it on to be opened. open() first refuses what isWebAddress()
 * rejects, then prefers an installed replacement, and otherwise goes through SDL, on Linux after
 * looking for xdg-open on the PATH. The replacement lives in one process-wide slot, and an empty
 * one means the system's opener.
 */
#include "platform/device/Browser.hpp"

#include "platform/core/Logger.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include <unistd.h>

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

#if defined(__linux__)
// The system's opener, looked for on the PATH as the shell would.
bool onPath(std::string_view program)
{
    // Walks the colon-separated list: "/usr/bin::/bin" yields "/usr/bin", an empty entry that is
    // skipped, then "/bin". An unset PATH finds nothing.
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty())
            continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        std::error_code ec;
        // The error_code overload keeps an unreadable directory from throwing. The file test is
        // needed because a directory can carry the execute bit too and would pass access().
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}
#endif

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
#if defined(__linux__)
    // SDL hands the address to xdg-open and cannot tell when it is missing: say where to go.
    if (!onPath("xdg-open")) {
        logWarning("Browser: no xdg-open to open a page; the address is " + address);
        return false;
    }
#endif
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
