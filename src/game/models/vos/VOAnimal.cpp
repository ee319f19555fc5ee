/*
 * Converts an animal to and from its plain form, deep-copies its items and works out its skill
 * figures. Skill shares start from the animal's own min / max and add the percentages of the
 * equipped items, so equipping or unequipping an item changes the next result with nothing to
 * refresh. Queries hand out the live item records, whereas copying an animal clones them. Lookups
 * by skill type run backwards, so the last of several duplicates wins.
 */
#include "models/vos/VOAnimal.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/convert/arrayToVectorInt.hpp"
#include "utils/convert/vectorToArray.hpp"
#include "utils/test/hasObject.hpp"

#include <algorithm>
#include <cctype>

namespace bramble {

namespace {

std::string upper(std::string text)
{
    // Going through unsigned char keeps std::toupper defined for bytes above 127, which a signed
    // char would pass as negative numbers.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The runtime's int(): fraction cut toward zero, wrapped to 32 bits, NaN and the infinities 0.
std::int32_t toInt(double d)
{
    return platform::Value(d).toInt();
}

// Null entries stay null in the copy, so positions and length match the source list.
VOAnimal::Items cloneItems(const VOAnimal::Items& items)
{
    VOAnimal::Items out;
    out.reserve(items.size());
    for (const auto& item : items)
        out.push_back(item ? item->cloneAnimalItem() : nullptr);
    return out;
}

} // namespace

VOAnimal::ClonedItems::ClonedItems(const ClonedItems& other) : items(cloneItems(other.items)) {}

VOAnimal::ClonedItems& VOAnimal::ClonedItems::operator=(const ClonedItems& other)
{
    // Without this check, assigning an animal to itself would swap its live items for clones and
    // cut the link with whoever shares them.
    if (this != &other)
        items = cloneItems(other.items);
    return *this;
}

platform::Value VOAnimal::getObject() const
{
    platform::Value plain = platform::Value::object({{"id", id()},
                                                     {"name", _name},
                                                     {"coatColor", _coatColor},
                                                     {"eyesColor", _eyesColor},
                                                     {"skinColor", _skinColor},
                                                     {"bodySize", _bodySize},
                                                     {"headSize", _headSize},
                                                     {"noseSize", _noseSize},
                                                     {"animalsItemsIds", vectorToArray(_animalsItemsIds)},
                                                     {"adopted", adopted()}});
    addPurchaseState(plain);
    return plain;
}

void VOAnimal::setObject(const platform::Value& value)
{
    fill(value, "name", _name);
    fill(value, "coatColor", _coatColor);
    fill(value, "eyesColor", _eyesColor);
    fill(value, "skinColor", _skinColor);
    fill(value, "bodySize", _bodySize);
    fill(value, "headSize", _headSize);
    fill(value, "noseSize", _noseSize);
    // An empty array clears the list, a missing or null key leaves it alone, and any other value
    // is only logged.
    const platform::Value& ids = value.get("animalsItemsIds");
    if (ids.isArray())
        _animalsItemsIds = arrayToVectorInt(ids);
    else if (hasObject(ids))
        Log::w("VOAnimal :: setObject -> \"animalsItemsIds\" is not a list, kept as it was", this);
    if (const auto adopted = readBool(value, "adopted"))
        setAdopted(*adopted);
    fillPurchaseState(value);
}

VOAnimal::Items VOAnimal::getClonedItems() const
{
    return cloneItems(_animalsItems.items);
}

// Null entries are dropped here, which lets getPercentSkillItemsByType dereference the results
// unchecked.
VOAnimal::Items VOAnimal::getItemsEquipped() const
{
    Items out;
    for (const auto& item : _animalsItems.items) {
        if (item && item->equipped())
            out.push_back(item);
    }
    return out;
}

VOAnimal::Items VOAnimal::getItemsByGroupItem(std::string_view groupItem) const
{
    Items out;
    for (const auto& item : _animalsItems.items) {
        if (item && item->groupItem() == groupItem)
            out.push_back(item);
    }
    return out;
}

VOAnimal::ItemPtr VOAnimal::getItemEquippedByGroupItem(std::string_view groupItem) const
{
    const Items& items = _animalsItems.items;
    // Walking from the back settles the case of two equipped items in one group: the later one is
    // returned.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (*it && (*it)->groupItem() == groupItem && (*it)->equipped())
            return *it;
    }
    return nullptr;
}

// The pointer leads into _skills, so it must not be kept across setSkills or the life of the
// animal.
const VOSkill* VOAnimal::skillByType(std::string_view type) const
{
    for (auto it = _skills.rbegin(); it != _skills.rend(); ++it) {
        if (it->type() == type)
            return &*it;
    }
    return nullptr;
}

// Code that divides by max() goes through here, which rules out a division by zero.
const VOSkill* VOAnimal::countedSkillByType(std::string_view type) const
{
    const VOSkill* skill = skillByType(type);
    return skill && skill->max() > 0 ? skill : nullptr;
}

std::optional<VOSkill> VOAnimal::getSkillAnimalByType(std::string_view type) const
{
    if (const VOSkill* skill = skillByType(type))
        return *skill;
    return std::nullopt;
}

double VOAnimal::getPercentSkillAnimalByType(std::string_view type) const
{
    const VOSkill* skill = countedSkillByType(type);
    return skill ? skill->min() / skill->max() : 0;
}

// The sum is not clamped, so two items of 0.75 give 1.5; callers limit it after adding the base
// share. An item without an effect on the skill adds nothing.
double VOAnimal::getPercentSkillItemsByType(std::string_view type) const
{
    // Summed from the last equipped item to the first: the order fixes the rounding.
    const Items equipped = getItemsEquipped();
    double items = 0;
    for (auto it = equipped.rbegin(); it != equipped.rend(); ++it) {
        if (const VOSkillEffect* effect = (*it)->getSkillEffectByType(type))
            items += effect->percentage();
    }
    return items;
}

// The lower limit matters when negative item percentages outweigh the base share.
double VOAnimal::getPercentSkillTotalByType(std::string_view type) const
{
    double total = getPercentSkillAnimalByType(type) + getPercentSkillItemsByType(type);
    if (total < 0)
        total = 0;
    if (total > 1)
        total = 1;
    return total;
}

std::int32_t VOAnimal::getSkillValue(std::string_view type) const
{
    const VOSkill* skill = countedSkillByType(type);
    if (!skill)
        return 0;
    // In this order and no other: 55 of 300 must come out as 54, as it always has.
    double base = skill->min() / skill->max();
    // With min 50, max 200 and items adding 0.25, the total is 0.25 + 0.25 = 0.5 and the result
    // 100. With min 150 and items adding 0.5, the total of 1.25 is cut to 1 and the result is 200.
    double items = getPercentSkillItemsByType(type);
    double total = base + items;
    if (total < 0)
        total = 0;
    if (total > 1)
        total = 1;
    return toInt(total * skill->max());
}

// The percent is a fraction and is not clamped: for a max of 200, 0.25 gives 50 and 1.5 gives 300.
// Equipped items play no part.
std::int32_t VOAnimal::getSkillValueByPercent(std::string_view type, double percent) const
{
    const VOSkill* skill = countedSkillByType(type);
    return skill ? toInt(skill->max() * percent) : 0;
}

std::string VOAnimal::textureName() const
{
    return _family + "_" + _type;
}

std::string VOAnimal::skeletonName() const
{
    return textureName() + "_skeleton";
}

std::string VOAnimal::familyStringKey() const
{
    // Only the key takes capitals; textureName uses the family and type in their stored case.
    const std::string family = upper(_family);
    return TextKeys::fill(TextKeys::FAMILY_ANIMAL, {{"%familyAnimal", family}});
}

std::string VOAnimal::typeStringKey() const
{
    const std::string type = upper(_type);
    return TextKeys::fill(TextKeys::TYPE_ANIMAL, {{"%typeAnimal", type}});
}

} // namespace bramble
