/*
 * Adds the effects list to the base consumable's plain form and reads it back either from a list
 * or from its JSON text.
 */
#include "models/vos/VOSkillConsumable.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"
#include "utils/convert/arrayToVectorVOSkillEffect.hpp"
#include "utils/convert/vectorToArray.hpp"
#include "utils/test/hasObject.hpp"

namespace bramble {

platform::Value VOSkillConsumable::getObject() const
{
    platform::Value plain = VOConsumable::getObject();
    plain.set("skillsEffect", vectorToArray(_skillsEffect));
    return plain;
}

void VOSkillConsumable::setObject(const platform::Value& value)
{
    VOConsumable::setObject(value);
    const platform::Value& effects = value.get("skillsEffect");
    // A value turned down here ends the call without a warning, and the current effects stay.
    if (!hasObject(effects))
        return;
    if (effects.isArray()) {
        _skillsEffect = arrayToVectorVOSkillEffect(effects);
        return;
    }
    if (effects.isString()) {
        // Text that does not parse, or parses to something other than a list, such as a single
        // object, falls through to the warning with the effects untouched.
        platform::Result<platform::Value> parsed = platform::parseJson(effects.asString());
        if (parsed.ok() && parsed.value().isArray()) {
            _skillsEffect = arrayToVectorVOSkillEffect(parsed.value());
            return;
        }
    }
    Log::w("VOSkillConsumable :: setObject -> \"skillsEffect\" is not a list of effects, kept as it was",
           this);
}

} // namespace bramble
