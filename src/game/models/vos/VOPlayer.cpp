/*
 * Stores a racing player's looks, skill ratios and animal, and answers skill questions from them.
 * Skills have two sources: a non-empty ratio list takes precedence, otherwise the animal's own
 * skills count. setObject decides which source applies by what it fills, and getSkillValue builds
 * on getSkillPercent when ratios exist.
 */
#include "models/vos/VOPlayer.hpp"

#include "consts/SkillsList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/convert/arrayToVectorInt.hpp"
#include "utils/convert/arrayToVectorNumber.hpp"
#include "utils/convert/vectorToArray.hpp"
#include "utils/test/hasObject.hpp"

#include <cmath>

namespace bramble {

namespace {

// Where each skill's ratio stands in the opponents file.
int ratioIndex(std::string_view type)
{
    // The order is part of the data format: with the ratios 0.2, 0.5, 0.3, 0.9, speed is index 1
    // and reads 0.5. Changing an index here gives existing lists another meaning.
    if (type == SkillsList::DEFENSE)
        return 0;
    if (type == SkillsList::SPEED)
        return 1;
    if (type == SkillsList::AGILITY)
        return 2;
    if (type == SkillsList::ATTACK)
        return 3;
    // Tells getSkillPercent that no ratio belongs to this type, which sends it to the animal
    // instead.
    return -1;
}

} // namespace

platform::Value VOPlayer::getObject() const
{
    // The animal record is not part of this form; only its id, name and looks are.
    return platform::Value::object({{"id", _id},
                                    {"animalId", _animalId},
                                    {"animalName", _animalName},
                                    {"animalItemsSkinIds", vectorToArray(_animalItemsSkinIds)},
                                    {"eyesColor", _eyesColor},
                                    {"skinColor", _skinColor},
                                    {"coatColor", _coatColor},
                                    {"bodySize", _bodySize},
                                    {"headSize", _headSize},
                                    {"noseSize", _noseSize},
                                    {"comboAvailable", _comboAvailable},
                                    {"skills", vectorToArray(_skills)}});
}

void VOPlayer::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    fill(value, "animalId", _animalId);
    fill(value, "animalName", _animalName);
    const platform::Value& skinIds = value.get("animalItemsSkinIds");
    if (skinIds.isArray())
        _animalItemsSkinIds = arrayToVectorInt(skinIds);
    else if (hasObject(skinIds))
        Log::w("VOPlayer :: setObject -> \"animalItemsSkinIds\" is not a list, kept as it was", this);
    fill(value, "eyesColor", _eyesColor);
    fill(value, "skinColor", _skinColor);
    fill(value, "coatColor", _coatColor);
    fill(value, "bodySize", _bodySize);
    fill(value, "headSize", _headSize);
    fill(value, "noseSize", _noseSize);
    fill(value, "comboAvailable", _comboAvailable);
    const platform::Value& skills = value.get("skills");
    if (skills.isArray()) {
        // Read into a local list first, so that one bad entry rejects the whole list and the
        // previous ratios stay complete. An empty list passes the check and clears the ratios,
        // which makes the animal's own skills count again.
        std::vector<double> ratios = arrayToVectorNumber(skills);
        bool finite = true;
        for (double r : ratios)
            finite = finite && std::isfinite(r);
        // A NaN ratio would turn into an undefined skill value.
        if (finite)
            _skills = std::move(ratios);
        else
            Log::w("VOPlayer :: setObject -> \"skills\" holds a value that is no number, kept as it was",
                   this);
    } else if (hasObject(skills)) {
        Log::w("VOPlayer :: setObject -> \"skills\" is not a list, kept as it was", this);
    }
    const platform::Value& animal = value.get("animal");
    if (hasObject(animal)) {
        // A new animal is made instead of refilling the current one, so whoever shares the old
        // record does not see it change, and no old value remains in the new one.
        _animal = std::make_shared<VOAnimal>();
        _animal->setObject(animal);
    }
}

std::shared_ptr<VOPlayer> VOPlayer::clonePlayer() const
{
    // The copy constructor copies only the pointer to the animal. Without the clone below, both
    // players would share one animal and a change through either would show in both.
    auto copy = std::make_shared<VOPlayer>(*this);
    if (_animal)
        copy->_animal = _animal->cloneAnimal();
    return copy;
}

double VOPlayer::getSkillPercent(std::string_view type) const
{
    const int index = ratioIndex(type);
    // An unknown type skips the ratios even when there are some, and is answered by the animal
    // below.
    if (!_skills.empty() && index >= 0) {
        if (static_cast<std::size_t>(index) < _skills.size())
            return _skills[static_cast<std::size_t>(index)];
        // Reached when the list is too short: with two ratios, agility at index 2 has none. It
        // reads as 0 and does not fall back to the animal, so one player's skills do not mix both
        // sources.
        Log::w("VOPlayer :: getSkillPercent -> player " + std::to_string(_id) + " has no ratio for \"" +
                   std::string(type) + "\", read as 0",
               this);
        return 0;
    }
    return _animal ? _animal->getPercentSkillTotalByType(type) : 0;
}

std::int32_t VOPlayer::getSkillValue(std::string_view type) const
{
    // A ratio alone is not enough for a value: the animal is needed to convert it, so a player
    // without one has 0 even when ratios are set.
    if (!_animal)
        return 0;
    // Uses the same test as getSkillPercent, so percent and value come from the same source. A
    // ratio missing from a short list arrives here as 0.
    if (!_skills.empty())
        return _animal->getSkillValueByPercent(type, getSkillPercent(type));
    return _animal->getSkillValue(type);
}

} // namespace bramble
