/*
 * Names an object by its qualified class name, and names itself through whichever strategy
 * Stringifier holds at the time.
 */
#include "fw/tools/log/BasicStringifierStrategy.hpp"

#include "fw/tools/log/Stringifier.hpp"

namespace bramble {

std::string BasicStringifierStrategy::stringify(const ObjectRef& value) const
{
    return value.qualifiedClassName();
}

std::string BasicStringifierStrategy::toString() const
{
    return Stringifier::process(this);
}

} // namespace bramble
