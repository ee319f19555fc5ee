/*
 * Keeps the effects by value: each is constructed at the end of the list and then filled in place
 * through back().
 */
#include "utils/convert/arrayToVectorVOSkillEffect.hpp"

namespace bramble {

std::vector<VOSkillEffect> arrayToVectorVOSkillEffect(const platform::Value& list)
{
    std::vector<VOSkillEffect> effects;
    effects.reserve(list.items().size());
    for (const platform::Value& element : list.items()) {
        effects.emplace_back();
        effects.back().setObject(element);
    }
    return effects;
}

} // namespace bramble
