#pragma once

#include "fw/tools/log/ObjectRef.hpp"

#include <string>

namespace bramble {

// How Stringifier turns an object into text.
class StringifierStrategy {
public:
    virtual ~StringifierStrategy() = default;
    virtual std::string stringify(const ObjectRef& value) const = 0;
};

} // namespace bramble
