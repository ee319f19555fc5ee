#pragma once

#include "platform/device/NativeExtension.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform::device {

// The native extensions of this build, by name. The desktop has none.
class NativeExtensions {
public:
    NativeExtensions() = delete;

    // None when no extension of that name is linked in.
    static std::shared_ptr<NativeExtension> find(std::string_view name);
    // The extension of T's name (T::name()), when it is a T.
    template <class T> static std::shared_ptr<T> find()
    {
        return std::dynamic_pointer_cast<T>(find(T::name()));
    }

    // Adds or replaces (null removes) an extension: a test stands in for a phone with it.
    static void install(std::string name, std::shared_ptr<NativeExtension> extension);
    static void reset();
};

} // namespace platform::device
