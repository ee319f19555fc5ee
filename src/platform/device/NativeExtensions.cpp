/*
 * Keeps one table of extensions for the whole process, which lookups, installs and reset all
 * share.
 */
#include "platform/device/NativeExtensions.hpp"

#include <map>

namespace platform::device {

namespace {

std::map<std::string, std::shared_ptr<NativeExtension>, std::less<>>& installed()
{
    // Built on first use, so even an install made during static initialisation finds it ready.
    static std::map<std::string, std::shared_ptr<NativeExtension>, std::less<>> table;
    return table;
}

} // namespace

std::shared_ptr<NativeExtension> NativeExtensions::find(std::string_view name)
{
    auto& table = installed();
    auto it = table.find(name);
    // The caller shares ownership, so an extension it holds outlives a replacement or reset().
    return it == table.end() ? nullptr : it->second;
}

void NativeExtensions::install(std::string name, std::shared_ptr<NativeExtension> extension)
{
    if (extension)
        installed()[std::move(name)] = std::move(extension);
    else
        installed().erase(name);
}

void NativeExtensions::reset()
{
    installed().clear();
}

} // namespace platform::device
