/*
 * Limits an item's plain form to its id and purchase state, and looks up its skill effects and
 * name key from the catalogue fields.
 */
#include "models/vos/VOAnimalItem.hpp"

#include "consts/TextKeys.hpp"

#include <algorithm>
#include <cctype>

namespace bramble {

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

platform::Value VOAnimalItem::getObject() const
{
    platform::Value plain = platform::Value::object({{"id", id()}});
    addPurchaseState(plain);
    return plain;
}

void VOAnimalItem::setObject(const platform::Value& value)
{
    fillPurchaseState(value);
}

// Searches backwards so that the last duplicate wins. The pointer leads into _skillsEffect and
// ends with that list, so it must not outlive setSkillsEffect.
const VOSkillEffect* VOAnimalItem::getSkillEffectByType(std::string_view type) const
{
    for (auto it = _skillsEffect.rbegin(); it != _skillsEffect.rend(); ++it) {
        if (it->type() == type)
            return &*it;
    }
    return nullptr;
}

std::string VOAnimalItem::nameKey() const
{
    const std::string type = upper(_type);
    const std::string group = upper(_groupItem);
    // The %id placeholder takes the skin number, not the record's id().
    const std::string skin = std::to_string(_skinId);
    return TextKeys::fill(TextKeys::NAME_ITEM, {{"%type", type}, {"%groupItem", group}, {"%id", skin}});
}

} // namespace bramble
