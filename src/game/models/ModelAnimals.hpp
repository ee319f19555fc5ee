#pragma once

#include "controllers/commands/build/datas/DataBuilderEndDeliveryAnimal.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelShopStorage.hpp"
#include "models/vos/VOAnimal.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The catalogue of animals with the player's state of each, on the table "animals": which one
// is current (shown and raced), bought, on delivery, adopted, equipped, customised. The player
// always owns the first lamb; at most one animal is equipped.
class ModelAnimals : public ModelShopStorage<VOAnimal, EventAnimal, DataBuilderEndDeliveryAnimal> {
public:
    using AnimalPtr = std::shared_ptr<VOAnimal>;
    using Animals = std::vector<AnimalPtr>;

    ModelAnimals();

    // Takes the items model as well, whose live items make up each animal's item list.
    void inject(platform::mvc::Injector& injector) override;
    void setModelAnimalsItems(std::shared_ptr<ModelAnimalsItems> items) { _items = std::move(items); }

    // Adds the animals of one family's file ("lamb", then "sheep"), after the items model read it.
    void createByXML(const std::string& family, const platform::xml::XmlDocument& document);

    const AnimalPtr& animal() const { return _animal; }
    void setAnimal(AnimalPtr animal) { _animal = std::move(animal); }
    const Animals& animals() const { return _animals; }
    Animals& animals() { return _animals; }
    void setAnimals(Animals animals) { _animals = std::move(animals); }

    AnimalPtr getClonedAnimal() const;
    Animals getClonedAnimals() const;
    AnimalPtr getAnimalById(std::int32_t id, bool cloned = false) const;
    // The live neighbours of the current animal, wrapping round.
    AnimalPtr getNextAnimal() const;
    AnimalPtr getPrevAnimal() const;

    // Makes the record current: a bought one (or one whose delivery has elapsed) is equipped.
    void select(const AnimalPtr& animal);
    // The record replaces the live animal of its id.
    void update(const AnimalPtr& animal);
    // A bought animal's first customisation.
    void adopt(const AnimalPtr& animal);
    // delivery and checkForDelivery: the shop's, for animals.

    // Also gives every animal its item list again and makes the equipped one current.
    void setCloudData(const platform::Value& list) override;

protected:
    Records _records() const override { return {_animals.begin(), _animals.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VOAnimal>(); }
    platform::Value _getHashSQL(const IVOBase& record) const override;
    std::vector<std::string> _comparedFields() const override;
    std::vector<std::string> _listColumns() const override { return {"animalsItemsIds"}; }
    void _afterPull(IVOBase& record) override;
    const Animals& _shopRecords() const override { return _animals; }
    // An equipped record unequips every other animal; the current animal follows its id.
    void _replace(const AnimalPtr& animal) override;

private:
    void ownFirstAnimal();
    ModelAnimalsItems::Items itemsOf(std::int32_t animalId) const;

    Animals _animals;
    Animals _defaults;
    AnimalPtr _animal;
    std::shared_ptr<ModelAnimalsItems> _items;
};

} // namespace bramble
