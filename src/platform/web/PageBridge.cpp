#include "platform/web/PageBridge.hpp"

#include "platform/device/Device.hpp"

#include <exception>
#include <map>

namespace platform::web {

namespace {

std::map<std::string, PageBridge::Callback>& callbacks()
{
    static std::map<std::string, PageBridge::Callback> registered;
    return registered;
}

} // namespace

bool PageBridge::available()
{
    return device::Device::isWebBuild();
}

Status PageBridge::addCallback(const std::string& name, Callback callback)
{
    if (!available())
        return Status::failure("PageBridge: no hosting page outside the web build");
    if (name.empty())
        return Status::failure("PageBridge: a page function needs a name");
    if (!callback)
        return Status::failure("PageBridge: the page function \"" + name + "\" has no body");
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
        return Result<Value>::failure("PageBridge: no hosting page outside the web build");
    auto found = callbacks().find(name);
    if (found == callbacks().end())
        return Result<Value>::failure("PageBridge: no page function \"" + name + "\"");
    // A copy: the function may replace or remove itself while it runs.
    Callback callback = found->second;
    try {
        return callback(arguments);
    } catch (const std::exception& error) {
        return Result<Value>::failure("PageBridge: the page function \"" + name +
                                      "\" failed: " + error.what());
    }
}

void PageBridge::reset()
{
    callbacks().clear();
}

} // namespace platform::web
