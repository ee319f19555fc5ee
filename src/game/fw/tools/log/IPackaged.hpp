#pragma once

#include <string_view>

namespace bramble {

// Lets a class name its package in the runtime's dotted form ("orvix.events"), so that its
// qualified class name reads "orvix.events::EventBasic" rather than the C++ namespace path.
// The class name itself always comes from the object's dynamic type, so a subclass in the
// same package inherits the answer; a subclass in another package overrides it.
class IPackaged {
public:
    virtual ~IPackaged() = default;
    // Dotted package path; empty for a class at the root of the tree.
    virtual std::string_view packageName() const = 0;
};

} // namespace bramble
