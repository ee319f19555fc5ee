/*
 * Fills one of two pointers according to the name, so callers can tell an application object from
 * an extension by which one is set.
 */
#include "utils/getClass.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <stdexcept>
#include <string>

namespace bramble {

RuntimeClass getClass(std::string_view qualifiedName)
{
    RuntimeClass found;
    if (qualifiedName == NATIVE_APPLICATION_CLASS)
        found.nativeApplication = platform::device::Device::nativeApplication();
    else if (!qualifiedName.empty())
        found.extension = platform::device::NativeExtensions::find(qualifiedName);
    // One test covers an unknown name, an empty one, and a native application object that is
    // absent.
    if (!found.nativeApplication && !found.extension)
        throw std::runtime_error("ReferenceError: Variable " + std::string(qualifiedName) +
                                 " is not defined.");
    return found;
}

} // namespace bramble
