/*
 * Maps a skill to and from three keys; an absent or null key leaves its field unchanged.
 */
#include "models/vos/VOSkill.hpp"

namespace bramble {

platform::Value VOSkill::getObject() const
{
    return platform::Value::object({{"type", _type}, {"min", _min}, {"max", _max}});
}

void VOSkill::setObject(const platform::Value& value)
{
    fill(value, "type", _type);
    fill(value, "min", _min);
    fill(value, "max", _max);
}

} // namespace bramble
