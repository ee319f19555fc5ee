#pragma once

#include "models/vos/IDeliverable.hpp"
#include "models/vos/IEquipable.hpp"
#include "models/vos/IPurchasable.hpp"
#include "models/vos/VOBase.hpp"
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
class VOAnimalItem : public VOBase, public IPurchasable, public IDeliverable, public IEquipable {
public:
    // "id", "purchased", "equipped" and "dateOfPurchase" (decimal text of the seconds).
    platform::Value getObject() const override;
    // Reads the same four keys; the catalogue fields stay as they are.
    void setObject(const platform::Value& value) override;
    // A copy of every field, the effects included (they are not changed after loading).
    std::shared_ptr<IVOBase> clone() const override { return cloneAnimalItem(); }
    std::shared_ptr<VOAnimalItem> cloneAnimalItem() const { return std::make_shared<VOAnimalItem>(*this); }

    // The last effect on that skill, or nullptr.
    const VOSkillEffect* getSkillEffectByType(std::string_view type) const;
    double getRemainingDeliveryTime() const override;

    // The catalogue key of the item's translated name ("ITEM_CANON_VIKING_0_BACK_0").
    std::string nameKey() const;

    std::int32_t id() const override { return _id; }
    void setId(std::int32_t id) override { _id = id; }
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

    bool purchased() const override { return _purchased; }
    void setPurchased(bool purchased) override { _purchased = purchased; }
    bool equipped() const override { return _equipped; }
    void setEquipped(bool equipped) override { _equipped = equipped; }
    bool adopted() const override { return _adopted; }
    void setAdopted(bool adopted) override { _adopted = adopted; }

    double priceSoft() const override { return _priceSoft; }
    void setPriceSoft(double price) override { _priceSoft = price; }
    double priceHard() const override { return _priceHard; }
    void setPriceHard(double price) override { _priceHard = price; }
    double dateOfPurchase() const override { return _dateOfPurchase; }
    void setDateOfPurchase(double seconds) override { _dateOfPurchase = seconds; }
    double deliveryTime() const override { return _deliveryTime; }
    void setDeliveryTime(double seconds) override { _deliveryTime = seconds; }
    double deliveryPrice() const override { return _deliveryPrice; }
    void setDeliveryPrice(double price) { _deliveryPrice = price; }
    std::int32_t rewardXP() const { return _rewardXP; }
    void setRewardXP(std::int32_t xp) { _rewardXP = xp; }
    std::int32_t levelMin() const { return _levelMin; }
    void setLevelMin(std::int32_t level) { _levelMin = level; }

private:
    std::int32_t _id = 0;
    std::int32_t _trackId = 0;
    std::int32_t _skinId = 0;
    std::string _type;
    std::int32_t _animalId = 0;
    std::string _family;
    std::string _groupItem;
    std::vector<VOSkillEffect> _skillsEffect;
    bool _purchased = false;
    bool _equipped = false;
    // Items need no adoption: a delivered item can be worn at once.
    bool _adopted = true;
    double _priceSoft = 0;
    double _priceHard = 0;
    double _dateOfPurchase = 0;
    double _deliveryTime = 0;
    double _deliveryPrice = 0;
    std::int32_t _rewardXP = 0;
    std::int32_t _levelMin = 0;
};

} // namespace bramble
