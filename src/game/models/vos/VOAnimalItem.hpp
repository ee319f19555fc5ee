#pragma once

#include "models/vos/VOShopRecord.hpp"
#include "models/vos/VOSkillEffect.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// A wearable item of the catalogue, made for one animal and worn in one group. The catalogue
// fields come from the animal data files; only id, purchased, equipped and dateOfPurchase are
// the player's and make up the plain form.
class VOAnimalItem : public VOShopRecord {
public:
    // Items need no adoption: a delivered item can be worn at once.
    VOAnimalItem() : VOShopRecord(true) {}

    // "id", "purchased", "equipped" and "dateOfPurchase" (decimal text of the seconds).
    platform::Value getObject() const override;
    // Reads the same four keys; the catalogue fields stay as they are.
    void setObject(const platform::Value& value) override;
    // A copy of every field, the effects included (they are not changed after loading).
    std::shared_ptr<IVOBase> clone() const override { return cloneAnimalItem(); }
    std::shared_ptr<VOAnimalItem> cloneAnimalItem() const { return std::make_shared<VOAnimalItem>(*this); }

    // The last effect on that skill, or nullptr.
    const VOSkillEffect* getSkillEffectByType(std::string_view type) const;

    // The catalogue key of the item's translated name ("ITEM_CANON_VIKING_0_BACK_0").
    std::string nameKey() const;

    std::int32_t trackId() const { return _trackId; }
    void setTrackId(std::int32_t id) { _trackId = id; }
    std::int32_t skinId() const { return _skinId; }
    void setSkinId(std::int32_t id) { _skinId = id; }
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    std::int32_t animalId() const { return _animalId; }
    void setAnimalId(std::int32_t id) { _animalId = id; }
    const std::string& family() const { return _family; }
    void setFamily(std::string family) { _family = std::move(family); }
    const std::string& groupItem() const { return _groupItem; }
    void setGroupItem(std::string group) { _groupItem = std::move(group); }
    const std::vector<VOSkillEffect>& skillsEffect() const { return _skillsEffect; }
    void setSkillsEffect(std::vector<VOSkillEffect> effects) { _skillsEffect = std::move(effects); }

    std::int32_t levelMin() const { return _levelMin; }
    void setLevelMin(std::int32_t level) { _levelMin = level; }

private:
    std::int32_t _trackId = 0;
    std::int32_t _skinId = 0;
    std::string _type;
    std::int32_t _animalId = 0;
    std::string _family;
    std::string _groupItem;
    std::vector<VOSkillEffect> _skillsEffect;
    std::int32_t _levelMin = 0;
};

} // namespace bramble
