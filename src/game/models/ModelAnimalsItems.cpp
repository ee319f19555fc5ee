/*
 * Keeps the catalogue of items that animals wear, with the player's state of each, and answers
 * searches by id, by condition or by animal, group and skin. The XML fills a live list and a list
 * of clones from which the start state is rebuilt. Equipping, unequipping and updating pass
 * through _replace, which swaps the record into the live list and lets one item per animal and
 * group stay equipped. Listeners are told after that, so they find the list already changed.
 */
#include "models/ModelAnimalsItems.hpp"

#include "consts/GroupItemsList.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bramble {

namespace {

// A number attribute; one that is no number reads 0, with a warning.
double numberAttribute(const platform::xml::XmlNode& node, std::string_view name, const std::string& itemId,
                       const ModelAnimalsItems* caller)
{
    const double value = node.attributeNumber(name);
    // An infinite value is turned away along with NaN, so prices and percentages read through here
    // are finite.
    if (std::isfinite(value))
        return value;
    Log::w("ModelAnimalsItems :: item " + itemId + " has no number in " + std::string(name) + ", 0 is used",
           caller);
    return 0;
}
} // namespace

ModelAnimalsItems::ModelAnimalsItems()
    : ModelShopStorage(SQLConsts::TABLE_ANIMALS_ITEMS, SQLConsts::ROWS_ANIMALS_ITEMS, "ModelAnimalsItems",
                       EventUI::CMD_BUILD_END_DELIVERY_ITEM, "ViewEndDeliveryItem")
{
}

// Appends to what earlier calls read, so several families share one catalogue. Each item is stored
// twice, live and as a clone that play does not touch.
void ModelAnimalsItems::createByXML(const std::string& family, const platform::xml::XmlDocument& document)
{
    for (const auto& node : document.root().child("items").children("item")) {
        // The id is also kept as text, so a warning can quote it as the document has it.
        const std::string itemId = node.attribute("id");
        auto item = std::make_shared<VOAnimalItem>();
        item->setId(node.attributeInt("id"));
        item->setTrackId(node.attributeInt("trackId"));
        item->setSkinId(node.attributeInt("skinId"));
        item->setAnimalId(node.attributeInt("animalId"));
        item->setType(node.attribute("type"));
        item->setGroupItem(node.attribute("groupItem"));
        item->setFamily(family);
        item->setPriceSoft(node.attributeInt("priceSoft"));
        item->setPriceHard(node.attributeInt("priceHard"));
        item->setDeliveryPrice(numberAttribute(node, "deliveryPriceHard", itemId, this));
        item->setDeliveryTime(node.attributeInt("deliveryTime"));
        item->setRewardXP(node.attributeInt("rewardXP"));
        item->setLevelMin(node.attributeInt("levelMin"));
        std::vector<VOSkillEffect> effects;
        for (const auto& effect : node.children("skillEffect"))
            effects.emplace_back(effect.attribute("type"),
                                 numberAttribute(effect, "percentage", itemId, this));
        item->setSkillsEffect(std::move(effects));
        _animalsItems.push_back(item);
        _defaults.push_back(item->cloneAnimalItem());
    }
}

// The list gets new objects, so item pointers handed out earlier no longer belong to the catalogue
// and changes to them do not show in it.
void ModelAnimalsItems::_restoreDefaults()
{
    _animalsItems.clear();
    for (const auto& item : _defaults)
        _animalsItems.push_back(item->cloneAnimalItem());
}

// Tests the items in catalogue order, handing the second argument to the condition unread. An
// empty condition gives an empty list, not the whole catalogue.
ModelAnimalsItems::Items ModelAnimalsItems::getAnimalsItemsByCond(const Condition& condition,
                                                                  std::optional<std::int32_t> second,
                                                                  bool cloned) const
{
    Items found;
    if (!condition)
        return found;
    for (const auto& item : _animalsItems)
        if (item && condition(*item, second))
            found.push_back(cloned ? item->cloneAnimalItem() : item);
    return found;
}

// Without an id nothing matches; the test for a value also has to come before the optional is
// read.
bool ModelAnimalsItems::ifAnimalId(const VOAnimalItem& item, std::optional<std::int32_t> animalId)
{
    return animalId && item.animalId() == *animalId;
}

ModelAnimalsItems::ItemPtr ModelAnimalsItems::getAnimalItemById(std::int32_t id, bool cloned) const
{
    for (const auto& item : _animalsItems)
        if (item && item->id() == id)
            return cloned ? item->cloneAnimalItem() : item;
    return nullptr;
}

// Searches from the end, so when several items share the animal, group and skin, the one added
// last is found. getAnimalItemById goes the other way and finds the first.
ModelAnimalsItems::ItemPtr
ModelAnimalsItems::getAnimalItemByAnimalIdGroupItemSkinId(std::int32_t animalId, std::string_view groupItem,
                                                          std::int32_t skinId, bool cloned) const
{
    for (auto it = _animalsItems.rbegin(); it != _animalsItems.rend(); ++it) {
        const ItemPtr& item = *it;
        if (item && item->animalId() == animalId && item->groupItem() == groupItem &&
            item->skinId() == skinId)
            return cloned ? item->cloneAnimalItem() : item;
    }
    return nullptr;
}

// A skin id of -1 or less, or a list shorter than the groups, leaves that part bare, as does a
// skin the catalogue does not have. For the skins 3, -1, 0 the back has no entry, the body takes
// skin 0, the foot is skipped and the head takes skin 3, so the result holds the body item, then
// the head item.
ModelAnimalsItems::Items ModelAnimalsItems::getAnimalsItemsToPlayer(std::int32_t animalId,
                                                                    const std::vector<std::int32_t>& skinIds,
                                                                    bool isIA) const
{
    // Skin ids come head, foot, body, back; opponents are dressed from the back down.
    static constexpr std::array<const char*, 4> kGroups = {GroupItemsList::HEAD, GroupItemsList::FOOT,
                                                           GroupItemsList::BODY, GroupItemsList::BACK};
    Items dressed;
    for (std::size_t i = kGroups.size(); i-- > 0;) {
        if (i >= skinIds.size() || skinIds[i] <= -1)
            continue;
        // A clone is asked for because the flags set below must not reach the player's own items.
        ItemPtr item = getAnimalItemByAnimalIdGroupItemSkinId(animalId, kGroups[i], skinIds[i], true);
        if (!item)
            continue;
        // Opponents wear their items whether or not the player owns them; for the player the flags
        // stay as the catalogue has them.
        if (isIA) {
            item->setAdopted(true);
            item->setPurchased(true);
            item->setEquipped(true);
        }
        dressed.push_back(item);
    }
    return dressed;
}

// Only an equipped record pushes others out, and only those of the same animal and group:
// equipping a head item for animal 2 leaves its foot item and the head item of animal 1 as they
// are. The pointer is used unchecked, so callers test it first.
void ModelAnimalsItems::_replace(const ItemPtr& item)
{
    bool replaced = false;
    for (auto& entry : _animalsItems) {
        if (!entry)
            continue;
        if (!replaced && entry->id() == item->id()) {
            entry = item;
            replaced = true;
            // Skips the rule below for the record just put in, which would otherwise match itself
            // and be unequipped.
            continue;
        }
        if (item->equipped() && entry->equipped() && entry->groupItem() == item->groupItem() &&
            entry->animalId() == item->animalId())
            entry->setEquipped(false);
    }
    if (!replaced)
        Log::w("ModelAnimalsItems :: no item " + std::to_string(item->id()) + " in the catalogue, not added",
               this);
}

// The flag is set before _replace because that is what makes it unequip the item worn until then.
// Whether the item has been bought is not checked here.
void ModelAnimalsItems::equip(const ItemPtr& item)
{
    if (!item) {
        Log::w("ModelAnimalsItems :: equip without an item", this);
        return;
    }
    item->setEquipped(true);
    _replace(item);
    notify(EventAnimalItem::EQUIPPED, item);
}

void ModelAnimalsItems::unequip(const ItemPtr& item)
{
    if (!item) {
        Log::w("ModelAnimalsItems :: unequip without an item", this);
        return;
    }
    // The flag tested is that of the record passed in, not of the catalogue's entry. A record
    // already unequipped is not put into the list, but listeners are told all the same.
    if (item->equipped()) {
        item->setEquipped(false);
        _replace(item);
    }
    notify(EventAnimalItem::UNEQUIPPED, item);
}

// The flags are taken as the record has them, so an update with an equipped item also unequips its
// rival in the group.
void ModelAnimalsItems::update(const ItemPtr& item)
{
    if (!item) {
        Log::w("ModelAnimalsItems :: update without an item", this);
        return;
    }
    _replace(item);
    notify(EventAnimalItem::UPDATED, item);
}

// Only the id and the purchase columns are stored; names of type and group, prices and effects are
// read from the XML and need no saving.
platform::Value ModelAnimalsItems::_getHashSQL(const IVOBase& record) const
{
    const auto& item = static_cast<const VOAnimalItem&>(record);
    platform::Value map = platform::Value::object({{"id", item.id()}});
    addPurchaseColumns(map, item);
    return map;
}

} // namespace bramble
