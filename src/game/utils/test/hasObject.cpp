/*
 * Tests a value for presence rather than truth, through isNullish alone.
 */
#include "utils/test/hasObject.hpp"

namespace bramble {

bool hasObject(const platform::Value& value)
{
    return !value.isNullish();
}

} // namespace bramble
