#pragma once

#include "platform/device/NativeApplication.hpp"
#include "platform/device/NativeExtension.hpp"

#include <memory>
#include <string_view>
#include <type_traits>

namespace bramble {

// The name under which the runtime's native application object is found.
inline constexpr std::string_view NATIVE_APPLICATION_CLASS = "platform.device.NativeApplication";

// What a name stands for in this build: the native application object, or a native extension.
struct RuntimeClass {
    std::shared_ptr<platform::device::NativeApplication> nativeApplication;
    std::shared_ptr<platform::device::NativeExtension> extension;
};

// Looks a service of the installed-application runtime up by its qualified name, so that the
// web build, which has none of them, runs on. C++ has no class lookup by name, so the lookup
// goes through the device layer's table of what this build has: NATIVE_APPLICATION_CLASS is
// the native application object, any other name a native extension (NetworkInfoExtension::name()
// and the like). A name this build does not have raises std::runtime_error with the runtime's
// "ReferenceError: Variable <name> is not defined."; callers catch it where a build may lack it.
RuntimeClass getClass(std::string_view qualifiedName);

// The same, as the service's own type; null when the name stands for something of another type.
template <class T> std::shared_ptr<T> getClass(std::string_view qualifiedName)
{
    static_assert(std::is_base_of_v<platform::device::NativeApplication, T> ||
                      std::is_base_of_v<platform::device::NativeExtension, T>,
                  "only the native application and native extensions are looked up by name");
    RuntimeClass found = getClass(qualifiedName);
    if constexpr (std::is_base_of_v<platform::device::NativeApplication, T>)
        return std::dynamic_pointer_cast<T>(found.nativeApplication);
    else
        return std::dynamic_pointer_cast<T>(found.extension);
}

} // namespace bramble
