#pragma once

#include "platform/core/Lifetime.hpp"

#include <optional>
#include <string_view>

namespace platform::display {

// Something with named numeric properties that a tween can animate. Display objects are
// targets; any other class can be one by answering its own names.
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Nothing when the target has no such property.
    virtual std::optional<double> getProperty(std::string_view name) const = 0;
    // False when the target has no such property.
    virtual bool setProperty(std::string_view name, double value) = 0;
    // Its tweens go with it: when it ends they are dropped, and they are found by it.
    virtual const Lifetime& lifetime() const = 0;
};

} // namespace platform::display
