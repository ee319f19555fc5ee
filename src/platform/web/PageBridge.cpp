/*
 * Carries calls both ways between the game and its hosting page, using two process-wide stores: a
 * map of game functions by name and one shared page. A call in either direction checks first that
 * this run is a web build, then finds its target, then runs it inside a wrapper that turns a
 * std::exception into a failed Result. Installing the page or removing a function needs no web
 * build. Nothing here takes a lock, so both stores belong to one thread.
 */
#include "platform/web/PageBridge.hpp"

#include "platform/device/Device.hpp"
#include "platform/web/HostPage.hpp"

#include <exception>
#include <map>

namespace platform::web {

namespace {

// A function-local static is built at its first use, so a registration made during another file's
// static initialisation already finds the map.
std::map<std::string, PageBridge::Callback>& callbacks()
{
    static std::map<std::string, PageBridge::Callback> registered;
    return registered;
}

std::shared_ptr<HostPage>& installedPage()
{
    static std::shared_ptr<HostPage> page;
    return page;
}

const char* const kNoPage = "PageBridge: no hosting page outside the web build";

// A function of either side that throws is a failure of that call; the other side goes on.
template <class Function> Result<Value> guarded(const std::string& what, Function&& function)
{
    try {
        return function();
    } catch (const std::exception& error) {
        return Result<Value>::failure("PageBridge: " + what + " failed: " + error.what());
    }
}

} // namespace

bool PageBridge::available()
{
    return device::Device::isWebBuild();
}

Status PageBridge::addCallback(const std::string& name, Callback callback)
{
    if (!available())
        return Status::failure(kNoPage);
    if (name.empty())
        return Status::failure("PageBridge: a page function needs a name");
    if (!callback)
        return Status::failure("PageBridge: the page function \"" + name + "\" has no body");
    // The checks above come first, so a refused registration leaves an older function of that name
    // in place.
    callbacks()[name] = std::move(callback);
    return {};
}

void PageBridge::removeCallback(const std::string& name)
{
    callbacks().erase(name);
}

bool PageBridge::hasCallback(const std::string& name)
{
    return available() && callbacks().count(name) != 0;
}

Result<Value> PageBridge::call(const std::string& name, const std::vector<Value>& arguments)
{
    if (!available())
        return Result<Value>::failure(kNoPage);
    // A lookup with find, because operator[] would add an empty function under an unknown name.
    auto found = callbacks().find(name);
    if (found == callbacks().end())
        return Result<Value>::failure("PageBridge: no page function \"" + name + "\"");
    // A copy: the function may replace or remove itself while it runs.
    Callback callback = found->second;
    return guarded("the page function \"" + name + "\"", [&] { return callback(arguments); });
}

void PageBridge::setPage(std::shared_ptr<HostPage> page)
{
    installedPage() = std::move(page);
}

std::shared_ptr<HostPage> PageBridge::page()
{
    return installedPage();
}

Result<Value> PageBridge::callPage(const std::string& name, const std::vector<Value>& arguments)
{
    if (!available())
        return Result<Value>::failure(kNoPage);
    // Held for the call: the page's function may replace the page.
    std::shared_ptr<HostPage> page = installedPage();
    if (!page)
        return Result<Value>::failure("PageBridge: the hosting page is not there");
    if (name.empty())
        return Result<Value>::failure("PageBridge: a function of the page needs a name");
    return guarded("the hosting page's function \"" + name + "\"",
                   [&] { return page->call(name, arguments); });
}

void PageBridge::reset()
{
    callbacks().clear();
    installedPage().reset();
}

} // namespace platform::web
