#pragma once

#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOShopRecord.hpp"
#include "models/vos/VOSkill.hpp"
#include "models/vos/VOSkillConsumable.hpp"
#include "models/vos/VOSlot.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// An animal of the catalogue: what the data files say of it (prices, delivery, skills, palettes,
// skeleton slots), what the player made of it (name, colours, sizes) and how far they got with it
// (bought, delivered, adopted, selected). Only the player's part makes up the plain form.
class VOAnimal : public VOShopRecord {
public:
    // Not adopted until the player confirms its first customisation.
    VOAnimal() : VOShopRecord(false) {}

    using ItemPtr = std::shared_ptr<VOAnimalItem>;
    using Items = std::vector<ItemPtr>;

    // "id", "name", the three colours, the three sizes, "animalsItemsIds", "adopted",
    // "purchased", "equipped" and "dateOfPurchase" (decimal text of the seconds).
    platform::Value getObject() const override;
    // Reads the same keys; catalogue data and the item list stay as they are.
    void setObject(const platform::Value& value) override;
    // Slots, skills, consumables and items are cloned one by one; a plain copy does the same.
    std::shared_ptr<IVOBase> clone() const override { return cloneAnimal(); }
    std::shared_ptr<VOAnimal> cloneAnimal() const { return std::make_shared<VOAnimal>(*this); }

    std::vector<VOSlot> getClonedSlots() const { return _slots; }
    std::vector<VOSkill> getClonedSkills() const { return _skills; }
    std::vector<VOSkillConsumable> getClonedSkillsConsumable() const { return _skillsConsumable; }
    Items getClonedItems() const;

    // Item queries answer the records of the item list themselves, in list order.
    Items getItemsEquipped() const;
    Items getItemsByGroupItem(std::string_view groupItem) const;
    // The last equipped item of that group, or nullptr.
    ItemPtr getItemEquippedByGroupItem(std::string_view groupItem) const;

    // A copy of the last skill of that type, or nothing.
    std::optional<VOSkill> getSkillAnimalByType(std::string_view type) const;
    // min / max of the skill; 0 when the animal has no such skill or its maximum is not above 0.
    double getPercentSkillAnimalByType(std::string_view type) const;
    // What the equipped items add, as a fraction of the skill's maximum.
    double getPercentSkillItemsByType(std::string_view type) const;
    // Base share plus items' share, within 0..1.
    double getPercentSkillTotalByType(std::string_view type) const;
    // The skill points with the equipped items; 0 for a skill the animal lacks or cannot count.
    std::int32_t getSkillValue(std::string_view type) const;
    // max of the skill times percent, fraction cut; 0 for a skill the animal lacks or cannot count.
    std::int32_t getSkillValueByPercent(std::string_view type, double percent) const;

    // Texture atlas and skeleton names ("lamb_viking", "lamb_viking_skeleton").
    std::string textureName() const;
    std::string skeletonName() const;
    // Catalogue keys of the translated family and type ("FAMILY_LAMB", "TYPE_VIKING").
    std::string familyStringKey() const;
    std::string typeStringKey() const;

    std::int32_t world() const { return _world; }
    void setWorld(std::int32_t world) { _world = world; }
    std::int32_t trackId() const { return _trackId; }
    void setTrackId(std::int32_t id) { _trackId = id; }
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& family() const { return _family; }
    void setFamily(std::string family) { _family = std::move(family); }

    const std::vector<std::uint32_t>& coatColors() const { return _coatColors; }
    void setCoatColors(std::vector<std::uint32_t> colors) { _coatColors = std::move(colors); }
    const std::vector<std::uint32_t>& eyesColors() const { return _eyesColors; }
    void setEyesColors(std::vector<std::uint32_t> colors) { _eyesColors = std::move(colors); }
    const std::vector<std::uint32_t>& skinColors() const { return _skinColors; }
    void setSkinColors(std::vector<std::uint32_t> colors) { _skinColors = std::move(colors); }
    std::uint32_t coatColor() const { return _coatColor; }
    void setCoatColor(std::uint32_t color) { _coatColor = color; }
    std::uint32_t eyesColor() const { return _eyesColor; }
    void setEyesColor(std::uint32_t color) { _eyesColor = color; }
    std::uint32_t skinColor() const { return _skinColor; }
    void setSkinColor(std::uint32_t color) { _skinColor = color; }

    double bodySize() const { return _bodySize; }
    void setBodySize(double size) { _bodySize = size; }
    double headSize() const { return _headSize; }
    void setHeadSize(double size) { _headSize = size; }
    double noseSize() const { return _noseSize; }
    void setNoseSize(double size) { _noseSize = size; }

    const std::vector<std::int32_t>& animalsItemsIds() const { return _animalsItemsIds; }
    void setAnimalsItemsIds(std::vector<std::int32_t> ids) { _animalsItemsIds = std::move(ids); }
    const std::vector<VOSlot>& slots() const { return _slots; }
    void setSlots(std::vector<VOSlot> slots) { _slots = std::move(slots); }
    const std::vector<VOSkill>& skills() const { return _skills; }
    void setSkills(std::vector<VOSkill> skills) { _skills = std::move(skills); }
    const std::vector<VOSkillConsumable>& skillsConsumable() const { return _skillsConsumable; }
    void setSkillsConsumable(std::vector<VOSkillConsumable> list) { _skillsConsumable = std::move(list); }
    // The items that fit this animal, shared with the items model while the animal is live.
    const Items& animalsItems() const { return _animalsItems.items; }
    void setAnimalsItems(Items items) { _animalsItems.items = std::move(items); }

private:
    // A copy of the animal must not share live item records with its source: copying this
    // list clones every item.
    struct ClonedItems {
        ClonedItems() = default;
        ClonedItems(const ClonedItems& other);
        ClonedItems& operator=(const ClonedItems& other);
        ClonedItems(ClonedItems&&) noexcept = default;
        ClonedItems& operator=(ClonedItems&&) noexcept = default;
        Items items;
    };

    const VOSkill* skillByType(std::string_view type) const;
    // The skill as the shares and points count it: one whose maximum is not above 0 is bad data
    // (the animals model warns as it reads the file) and counts as missing, so no share is NaN.
    const VOSkill* countedSkillByType(std::string_view type) const;

    std::int32_t _world = 0;
    std::int32_t _trackId = 0;
    std::string _type;
    std::string _name;
    std::string _family;
    std::vector<std::uint32_t> _coatColors;
    std::vector<std::uint32_t> _eyesColors;
    std::vector<std::uint32_t> _skinColors;
    std::uint32_t _coatColor = 0;
    std::uint32_t _eyesColor = 0;
    std::uint32_t _skinColor = 0;
    double _bodySize = 1;
    double _headSize = 1;
    double _noseSize = 1;
    std::vector<std::int32_t> _animalsItemsIds;
    std::vector<VOSlot> _slots;
    std::vector<VOSkill> _skills;
    std::vector<VOSkillConsumable> _skillsConsumable;
    ClonedItems _animalsItems;
};

} // namespace bramble
