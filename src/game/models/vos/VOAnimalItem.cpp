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
    return platform::Value::object({{"id", _id},
                                    {"purchased", _purchased},
                                    {"equipped", _equipped},
                                    {"dateOfPurchase", timeText(_dateOfPurchase)}});
}

void VOAnimalItem::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    fill(value, "purchased", _purchased);
    fill(value, "equipped", _equipped);
    fill(value, "dateOfPurchase", _dateOfPurchase);
}

const VOSkillEffect* VOAnimalItem::getSkillEffectByType(std::string_view type) const
{
    for (auto it = _skillsEffect.rbegin(); it != _skillsEffect.rend(); ++it) {
        if (it->type() == type)
            return &*it;
    }
    return nullptr;
}

double VOAnimalItem::getRemainingDeliveryTime() const
{
    return remainingDeliveryTime(_purchased, _dateOfPurchase, _deliveryTime);
}

std::string VOAnimalItem::nameKey() const
{
    const std::string type = upper(_type);
    const std::string group = upper(_groupItem);
    const std::string skin = std::to_string(_skinId);
    return TextKeys::fill(TextKeys::NAME_ITEM, {{"%type", type}, {"%groupItem", group}, {"%id", skin}});
}

} // namespace bramble
