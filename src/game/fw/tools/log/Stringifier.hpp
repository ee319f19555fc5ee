#pragma once

#include "fw/tools/log/ObjectRef.hpp"
#include "fw/tools/log/StringifierStrategy.hpp"

#include <memory>
#include <string>

namespace bramble {

// The text form of events and maps, through one replaceable strategy: assigning `strategy`
// changes the toString of all of them at once.
class Stringifier {
public:
    Stringifier() = delete;

    // A BasicStringifierStrategy unless replaced.
    static std::shared_ptr<StringifierStrategy> strategy;

    static std::string process(const ObjectRef& value);
};

} // namespace bramble
