/*
 * Maps an effect to and from two keys; an absent or null key leaves its field unchanged.
 */
#include "models/vos/VOSkillEffect.hpp"

namespace bramble {

platform::Value VOSkillEffect::getObject() const
{
    return platform::Value::object({{"type", _type}, {"percentage", _percentage}});
}

void VOSkillEffect::setObject(const platform::Value& value)
{
    fill(value, "type", _type);
    fill(value, "percentage", _percentage);
}

} // namespace bramble
