/*
 * Keeps one process-wide string that install() replaces and reset() empties; text() returns a
 * reference to it, so a held reference shows later changes.
 */
#include "platform/device/ApplicationDescriptor.hpp"

#include <utility>

namespace platform::device {

namespace {

std::string& installed()
{
    static std::string text;
    return text;
}

} // namespace

const std::string& ApplicationDescriptor::text()
{
    return installed();
}

void ApplicationDescriptor::install(std::string xmlText)
{
    installed() = std::move(xmlText);
}

void ApplicationDescriptor::reset()
{
    installed().clear();
}

} // namespace platform::device
