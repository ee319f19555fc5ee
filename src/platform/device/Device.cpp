/*
 * Answers questions about the device from one process-wide State. The facts exist in two layers:
 * base, as read or set, and effective, a copy with the web switch applied, which facts() builds
 * when it is absent. The other queries go through facts() first, so they follow the switch as
 * well.
 */
#include "platform/device/Device.hpp"

#include "platform/core/Logger.hpp"
#include "platform/device/HttpReachabilityMonitor.hpp"

#include <optional>

namespace platform::device {

namespace {

// reset() assigns a fresh State, so the initialisers here are also the values after a reset.
struct State {
    // The facts as given (read or set), before the web switch is applied.
    std::optional<DeviceFacts> base;
    // Makes networkInterfaces() answer from the stored list instead of asking the system again.
    bool replaced = false;
    // base with the web switch applied; what facts() hands out.
    std::optional<DeviceFacts> effective;
    bool web = false;
    Value parameters = Value::object();
    ReachabilityFactory factory;
    std::shared_ptr<NativeApplication> application;
};

State& state()
{
    static State s;
    return s;
}

// Needs base to be set. It changes only the copy, so base keeps the facts as they were given.
void applyWebSwitch(State& s)
{
    s.effective = *s.base;
    if (!s.web)
        return;
    s.effective->playerType = "PlugIn";
    s.effective->nativeApplication = false;
    s.effective->networkInformationError = "the network information is not available in a browser page";
}

} // namespace

// The reference points into the shared state: do not keep it across setFacts(), setWebBuild() or
// reset().
const DeviceFacts& Device::facts()
{
    State& s = state();
    if (!s.base) {
        s.base = DeviceFacts::readDesktop();
        s.replaced = false;
    }
    if (!s.effective)
        applyWebSwitch(s);
    return *s.effective;
}

void Device::setFacts(DeviceFacts facts)
{
    State& s = state();
    s.base = std::move(facts);
    s.replaced = true;
    applyWebSwitch(s);
}

Result<bool> Device::networkInformationSupported()
{
    const DeviceFacts& f = facts();
    // Tested before the supported flag, so the given reason wins over the general one.
    if (!f.networkInformationError.empty())
        return Result<bool>::failure(f.networkInformationError);
    return f.networkInformationSupported;
}

Result<std::vector<NetworkInterface>> Device::networkInterfaces()
{
    using List = std::vector<NetworkInterface>;
    const DeviceFacts& f = facts();
    if (!f.networkInformationError.empty())
        return Result<List>::failure(f.networkInformationError);
    if (!f.networkInformationSupported)
        return Result<List>::failure("the network information is not supported");
    if (state().replaced)
        return f.networkInterfaces;
    return DeviceFacts::readNetworkInterfaces();
}

std::shared_ptr<NativeApplication> Device::nativeApplication()
{
    if (!facts().nativeApplication)
        return nullptr;
    State& s = state();
    // The state holds one owner; a caller's pointer outlives reset(), after which the next ask
    // makes a new object.
    if (!s.application)
        s.application = std::make_shared<NativeApplication>();
    return s.application;
}

void Device::setWebBuild(Value parameters)
{
    State& s = state();
    if (!parameters.isObject()) {
        // Null parameters are an ordinary way to say there are none, so only other non-objects are
        // logged.
        if (!parameters.isNullish())
            logWarning("device: the launch parameters are not an object; none are used");
        parameters = Value::object();
    }
    s.web = true;
    s.parameters = std::move(parameters);
    // Drops just the derived layer; the next facts() rebuilds it from base, so the switch works
    // before or after setFacts().
    s.effective.reset();
}

bool Device::isWebBuild()
{
    return state().web;
}

const Value& Device::launchParameters()
{
    return state().parameters;
}

std::unique_ptr<ReachabilityMonitor> Device::createReachabilityMonitor(const std::string& url)
{
    State& s = state();
    if (s.factory)
        return s.factory(url);
    return std::make_unique<HttpReachabilityMonitor>(url);
}

void Device::setReachabilityFactory(ReachabilityFactory factory)
{
    state().factory = std::move(factory);
}

void Device::reset()
{
    state() = State{};
}

} // namespace platform::device
