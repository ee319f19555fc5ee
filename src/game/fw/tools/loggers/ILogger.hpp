#pragma once

#include "fw/tools/log/ObjectRef.hpp"
#include "platform/core/Value.hpp"

namespace bramble {

// A log sink: one method per level, each with the data, the calling object and free options.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void d(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) = 0;
    virtual void i(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) = 0;
    virtual void e(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) = 0;
    virtual void w(const platform::Value& data, const ObjectRef& caller, const platform::Value& options) = 0;
    virtual void clear() = 0;
};

} // namespace bramble
