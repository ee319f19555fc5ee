/*
 * Passes each log call on to the registered sinks. The level methods pick an ILogger member
 * function and dispatch() calls it on the sinks in turn, all working on one static list.
 */
#include "fw/tools/loggers/Log.hpp"

#include <utility>

namespace bramble {

std::vector<std::shared_ptr<ILogger>> Log::_loggers;

void Log::addLogger(std::shared_ptr<ILogger> logger)
{
    // A null sink is ignored here, because the loops below dereference every entry without a
    // check.
    if (logger)
        _loggers.push_back(std::move(logger));
}

void Log::dispatch(Level level, const platform::Value& data, const ObjectRef& caller,
                   const platform::Value& options)
{
    // By index over the count at the start: a sink may add another sink while it is called.
    const std::size_t count = _loggers.size();
    for (std::size_t n = 0; n < count; ++n) {
        // The copied pointer owns the sink during its call; a reference into the vector would
        // dangle if addLogger() made it reallocate.
        std::shared_ptr<ILogger> sink = _loggers[n];
        ((*sink).*level)(data, caller, options);
    }
}

void Log::d(const platform::Value& data, const ObjectRef& caller, const platform::Value& options)
{
    dispatch(&ILogger::d, data, caller, options);
}

void Log::i(const platform::Value& data, const ObjectRef& caller, const platform::Value& options)
{
    dispatch(&ILogger::i, data, caller, options);
}

void Log::w(const platform::Value& data, const ObjectRef& caller, const platform::Value& options)
{
    dispatch(&ILogger::w, data, caller, options);
}

void Log::e(const platform::Value& data, const ObjectRef& caller, const platform::Value& options)
{
    dispatch(&ILogger::e, data, caller, options);
}

void Log::clear()
{
    // Fixes the count first, as dispatch() does: a sink added during this pass is not cleared by
    // it.
    const std::size_t count = _loggers.size();
    for (std::size_t n = 0; n < count; ++n) {
        std::shared_ptr<ILogger> sink = _loggers[n];
        sink->clear();
    }
}

void Log::reset()
{
    _loggers.clear();
}

} // namespace bramble
