/*
 * Reads this machine's facts from uname, SDL, the environment, getifaddrs and sysfs. readDesktop()
 * fills a DeviceFacts and leaves a default in place where a screen query gives nothing; it does
 * not list the interfaces, which readNetworkInterfaces() gathers separately. Language codes come
 * from the locale variables through languageFromLocale().
 */
#include "platform/device/DeviceFacts.hpp"

#include "platform/storage/Files.hpp"

#include <SDL.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform::device {

namespace {

// A sysfs "address" line is 17 characters; anything much longer is not an address.
constexpr std::size_t kMaxAddressFileBytes = 256;

// The lambda takes unsigned char because isspace() is undefined for negative values. base() turns
// the reverse iterator into the position just after the last character kept; text of spaces alone
// becomes empty.
std::string trim(std::string text)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// An all-zero address (the loopback's) identifies nothing, so it counts as none.
std::string hardwareAddressOf(const std::string& name)
{
    // The name becomes one component of a path, so anything that could lead out of the directory
    // is refused.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return {};
    auto text = storage::Files::readText(std::filesystem::path("/sys/class/net") / name / "address",
                                         kMaxAddressFileBytes);
    if (!text)
        return {};
    std::string address = trim(text.value());
    // Also true for empty text, which gives an empty result either way.
    const bool allZero =
        std::all_of(address.begin(), address.end(), [](char c) { return c == '0' || c == ':'; });
    return allZero ? std::string() : address;
}

void readScreen(DeviceFacts& facts)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        facts.screenResolutionX = mode.w;
        facts.screenResolutionY = mode.h;
    }
    // Asked for separately from the mode, so either one can fail and keep its default without
    // affecting the other.
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        facts.screenDpi = dpi;
}

} // namespace

DeviceFacts DeviceFacts::readDesktop()
{
    DeviceFacts facts;
    utsname name{};
    facts.osText = ::uname(&name) == 0 ? std::string("Linux ") + name.release : std::string("Linux");
    readScreen(facts);
    facts.language = environmentLanguage();
    return facts;
}

Result<std::vector<NetworkInterface>> DeviceFacts::readNetworkInterfaces()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return Result<std::vector<NetworkInterface>>::failure(std::string("getifaddrs failed: ") +
                                                              std::strerror(errno));
    std::vector<NetworkInterface> found;
    // One entry per address: an interface with several shows up several times.
    for (ifaddrs* at = list; at; at = at->ifa_next) {
        if (!at->ifa_name)
            continue;
        std::string interfaceName = at->ifa_name;
        auto known = std::find_if(found.begin(), found.end(),
                                  [&](const NetworkInterface& n) { return n.name == interfaceName; });
        // Active takes both flags: brought up by the administrator and actually running.
        const bool active = (at->ifa_flags & IFF_UP) && (at->ifa_flags & IFF_RUNNING);
        if (known != found.end()) {
            // One active entry is enough to make the merged interface active. The first entry
            // fixes its place in the result.
            known->active = known->active || active;
            continue;
        }
        found.push_back({interfaceName, active, {}});
    }
    ::freeifaddrs(list);
    // The names were copied into found, so this can run after the system's list is freed.
    for (auto& entry : found)
        entry.hardwareAddress = hardwareAddressOf(entry.name);
    return found;
}

std::string DeviceFacts::languageFromLocale(std::string_view locale)
{
    std::string code;
    for (char c : locale) {
        // Stops at the first character that is not a letter, or after 8 letters: "pt_BR.UTF-8"
        // gives "pt".
        if (!std::isalpha(static_cast<unsigned char>(c)) || code.size() == 8)
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" arrives here as "c", and a locale that does not start with a letter as "".
    if (code.empty() || code == "c" || code == "posix")
        return "en";
    return code;
}

std::string DeviceFacts::environmentLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with text decides, even when it names
        // no language: LC_ALL=C with LANG=fr_FR gives "en".
        if (value && *value)
            return languageFromLocale(value);
    }
    return "en";
}

} // namespace platform::device
