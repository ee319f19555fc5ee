#include "platform/loading/LoaderVars.hpp"

namespace platform::loading {

LoaderVars::LoaderVars(const Value& vars)
{
    if (vars.isObject())
        for (const auto& [key, value] : vars.fields())
            _vars.set(key, value);
}

} // namespace platform::loading
