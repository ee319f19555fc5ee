#pragma once

#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "models/ModelShopStorage.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// The catalogue of wearable items with the player's state of each, on the table "animalsItems".
// At most one item per group is equipped on an animal. The animals' item lists hold these live
// records, so a replaced entry leaves them pointing at the former one: callers take the lists
// again with ifAnimalId after a change.
class ModelAnimalsItems : public ModelShopStorage<VOAnimalItem, EventAnimalItem, DataBuilderEndDeliveryItem> {
public:
    using ItemPtr = std::shared_ptr<VOAnimalItem>;
    using Items = std::vector<ItemPtr>;
    // The item and, when given, the second argument of the query.
    using Condition = std::function<bool(const VOAnimalItem&, std::optional<std::int32_t>)>;

    ModelAnimalsItems();

    // Appends the items of one family's file ("lamb", "sheep") in file order.
    void createByXML(const std::string& family, const platform::xml::XmlDocument& document);

    const Items& animalsItems() const { return _animalsItems; }
    void setAnimalsItems(Items items) { _animalsItems = std::move(items); }

    Items getAnimalsItemsByCond(const Condition& condition, std::optional<std::int32_t> second = std::nullopt,
                                bool cloned = false) const;
    // True when the item is made for that animal (0 is an animal id like any other).
    static bool ifAnimalId(const VOAnimalItem& item, std::optional<std::int32_t> animalId);

    ItemPtr getAnimalItemById(std::int32_t id, bool cloned = false) const;
    // Searched from the end of the list; none when there is no such item.
    ItemPtr getAnimalItemByAnimalIdGroupItemSkinId(std::int32_t animalId, std::string_view groupItem,
                                                   std::int32_t skinId, bool cloned = false) const;
    // Clones that dress an opponent's animal: skin ids per group in the order head, foot, body,
    // back (-1 or missing: no item); the result runs back, body, foot, head. With isIA each is
    // marked adopted, bought and equipped.
    Items getAnimalsItemsToPlayer(std::int32_t animalId, const std::vector<std::int32_t>& skinIds,
                                  bool isIA = false) const;

    // Each takes the record as the live one and sends its notice with a clone.
    void equip(const ItemPtr& item);
    void unequip(const ItemPtr& item);
    void update(const ItemPtr& item);
    // delivery and checkForDelivery: the shop's, for items.

protected:
    Records _records() const override { return {_animalsItems.begin(), _animalsItems.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VOAnimalItem>(); }
    platform::Value _getHashSQL(const IVOBase& record) const override;
    std::vector<std::string> _comparedFields() const override
    {
        return {"purchased", "equipped", "dateOfPurchase"};
    }

    const Items& _shopRecords() const override { return _animalsItems; }
    // When equipped, the other equipped items of its group and animal come off.
    void _replace(const ItemPtr& item) override;

private:
    Items _animalsItems;
    Items _defaults;
};

} // namespace bramble
