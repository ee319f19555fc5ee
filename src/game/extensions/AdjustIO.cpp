/*
 * Forwards tracking calls to a native extension, opened once when the singleton is built. Each
 * public method writes a trace line and then calls the extension by method name, some of them on
 * one platform alone. Event parameters are flattened into a list of texts before they cross over.
 */
#include "extensions/AdjustIO.hpp"

#include "fw/tools/system/SystemProperties.hpp"

#include <utility>

namespace bramble {

AdjustIO::AdjustIO(Token token)
    : SingleInstance(token, "This is a singleton, use getInstance, do not call the constructor directly")
{
    open(NAME, "[AdjustIO] extCtx is null.");
}

// Turns named fields into alternating names and values: a field "a" holding "x" and a field "b"
// holding "y" give "a", "x", "b", "y". The result has an even length, and an object without fields
// gives an empty list.
std::vector<platform::Value> AdjustIO::parameterList(const platform::Value& parameters)
{
    std::vector<platform::Value> list;
    for (const auto& [name, value] : parameters.fields()) {
        list.emplace_back(name);
        list.emplace_back(value.toText());
    }
    return list;
}

void AdjustIO::traceParameters(const platform::Value& parameters) const
{
    for (const auto& [name, value] : parameters.fields())
        trace("[AdjustIO]  -> " + name + " : " + value.toText());
}

void AdjustIO::initialize(const std::string& applicationToken, bool debug)
{
    _debug = debug;
    trace("[AdjustIO] initialize");
    call("initialize", {applicationToken, debug});
}

void AdjustIO::onStart()
{
    // Traced before the platform test, so this line in the log does not show that the extension
    // was called.
    trace("[AdjustIO] onStart");
    if (SystemProperties::isDeviceANDROID())
        call("onStart");
}

void AdjustIO::onStop()
{
    trace("[AdjustIO] onStop");
    if (SystemProperties::isDeviceANDROID())
        call("onStop");
}

void AdjustIO::trackEvent(const std::string& eventToken, const platform::Value& parameters)
{
    trace("[AdjustIO] trackEvent - " + eventToken);
    traceParameters(parameters);
    platform::Value list = platform::Value::array();
    // Replaces the elements of the array made just above, so the whole list travels as one
    // argument after the token.
    list.items() = parameterList(parameters);
    call("trackEvent", {eventToken, std::move(list)});
}

void AdjustIO::trackRevenue(double value, const std::string& eventToken, const platform::Value& parameters)
{
    // Wrapping the number in a Value gives the trace the same text form as the parameters.
    trace("[AdjustIO] trackRevenue - " + platform::Value(value).toText() + " " + eventToken);
    traceParameters(parameters);
    platform::Value list = platform::Value::array();
    list.items() = parameterList(parameters);
    // The extension receives the amount first, then the token, then the list; trackEvent has no
    // amount and starts with the token.
    call("trackRevenue", {value, eventToken, std::move(list)});
}

void AdjustIO::enableEventBuffering()
{
    trace("[AdjustIO] enableEventBuffering");
    // The reverse of the tests in onStart and onStop: this call is made everywhere except on
    // Android.
    if (!SystemProperties::isDeviceANDROID())
        call("enableEventBuffering");
}

void AdjustIO::registerInstallReferrer(const std::string& referrer)
{
    trace("[AdjustIO] registerInstallReferrer - referrer: " + referrer);
    if (SystemProperties::isDeviceANDROID())
        call("registerInstallReferrer", {referrer});
}

} // namespace bramble
