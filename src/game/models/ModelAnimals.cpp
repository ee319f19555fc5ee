/*
 * Builds the animals from the XML catalogue and keeps each one's state for play, for the database
 * and for the cloud. The live list and the current animal are what callers see, while a second
 * list of untouched clones lets the start state be rebuilt. Changes made through select, update
 * and adopt go through _replace, which keeps the list, the equipped flags and the current pointer
 * in step. Item lists are not read here but asked of the items model, so that model has to be
 * injected and filled before the catalogue is read.
 */
#include "models/ModelAnimals.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"
#include "platform/core/Json.hpp"
#include "platform/text/Translations.hpp"
#include "tracking/ParseList.hpp"

#include <algorithm>
#include <cmath>

namespace bramble {

namespace {

// "0xFF9C39|0x3B2A1F" → the colours in order; an empty text gives none.
std::vector<std::uint32_t> palette(const std::string& text)
{
    std::vector<std::uint32_t> colors;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        std::size_t end = text.find('|', start);
        // With no further separator the piece runs to the end of the text, and start then becomes
        // size + 1, which ends the loop. A text that ends in "|" gives one more entry, read from
        // an empty piece.
        if (end == std::string::npos)
            end = text.size();
        colors.push_back(platform::Value(text.substr(start, end - start)).toUInt());
        start = end + 1;
    }
    return colors;
}

// NaN and both infinities become 0, so they cannot spread through later sums on skills and
// deliveries.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}
} // namespace

ModelAnimals::ModelAnimals()
    : ModelShopStorage(SQLConsts::TABLE_ANIMALS, SQLConsts::ROWS_ANIMALS, "ModelAnimals",
                       EventUI::CMD_BUILD_END_DELIVERY_ANIMAL, "ViewEndDeliveryAnimal")
{
}

// The items model is optional: without a mapping for it the pointer stays as it was, and while it
// is null itemsOf gives empty lists.
void ModelAnimals::inject(platform::mvc::Injector& injector)
{
    ModelStorage::inject(injector);
    if (injector.hasMapping<ModelAnimalsItems>())
        _items = injector.getInstance<ModelAnimalsItems>();
}

ModelAnimalsItems::Items ModelAnimals::itemsOf(std::int32_t animalId) const
{
    if (!_items)
        return {};
    return _items->getAnimalsItemsByCond(ModelAnimalsItems::ifAnimalId, animalId);
}

// Appends to both lists, so one call per family builds up a single catalogue. The slots are read
// once and given to each animal of the document.
void ModelAnimals::createByXML(const std::string& family, const platform::xml::XmlDocument& document)
{
    const platform::xml::XmlNode root = document.root();
    std::vector<VOSlot> slots;
    for (const auto& node : root.child("slots").children("slot")) {
        VOSlot slot;
        slot.setId(node.attribute("id"));
        slot.setGroupItem(node.attribute("groupItem"));
        slot.setGroupColorization(node.attribute("groupColorization"));
        slot.setGroupResizing(node.attribute("groupResizing"));
        slots.push_back(std::move(slot));
    }

    for (const auto& node : root.child("animals").children("animal")) {
        auto animal = std::make_shared<VOAnimal>();
        animal->setId(node.attributeInt("id"));
        animal->setWorld(node.attributeInt("world"));
        animal->setTrackId(node.attributeInt("trackId"));
        animal->setType(node.attribute("type"));
        animal->setName(platform::text::Translations::translate(animal->typeStringKey()));
        animal->setFamily(family);
        animal->setSlots(slots);
        animal->setCoatColors(palette(node.child("coatColors").text()));
        animal->setEyesColors(palette(node.child("eyesColors").text()));
        animal->setSkinColors(palette(node.child("skinColors").text()));
        // An animal starts with the first colour of each palette, or 0 when the palette is empty.
        animal->setCoatColor(animal->coatColors().empty() ? 0 : animal->coatColors().front());
        animal->setEyesColor(animal->eyesColors().empty() ? 0 : animal->eyesColors().front());
        animal->setSkinColor(animal->skinColors().empty() ? 0 : animal->skinColors().front());
        std::vector<VOSkill> skills;
        for (const auto& skill : node.children("skill")) {
            skills.emplace_back(skill.attribute("type"), finiteOrZero(skill.attributeNumber("min")),
                                finiteOrZero(skill.attributeNumber("max")));
            // The maximum has been through finiteOrZero, so a NaN arrives here as 0 and is
            // reported too. The message shows the attribute's own text, not the 0 that replaced
            // it.
            if (!(skills.back().max() > 0))
                Log::w("ModelAnimals :: " + family + " animal " + node.attribute("id") + ": skill \"" +
                           skills.back().type() + "\" has the maximum " + skill.attribute("max") +
                           ", it counts no share and no points",
                       this);
        }
        animal->setSkills(std::move(skills));
        animal->setAnimalsItems(itemsOf(animal->id()));
        animal->setPriceSoft(node.attributeInt("priceSoft"));
        animal->setPriceHard(node.attributeInt("priceHard"));
        animal->setDeliveryTime(finiteOrZero(node.attributeNumber("deliveryTime")));
        animal->setDeliveryPrice(finiteOrZero(node.attributeNumber("deliveryPriceHard")));
        animal->setRewardXP(node.attributeInt("rewardXP"));
        _animals.push_back(animal);
        // The clone is taken before ownFirstAnimal runs, so the defaults do not carry the
        // ownership it grants and _restoreDefaults has to call it again.
        _defaults.push_back(animal->cloneAnimal());
    }
    // Runs after each family, and each time makes the first animal of the whole catalogue current
    // again.
    ownFirstAnimal();
}

void ModelAnimals::ownFirstAnimal()
{
    if (_animals.empty() || !_animals.front())
        return;
    _animal = _animals.front();
    _animal->setEquipped(true);
    _animal->setPurchased(true);
}

ModelAnimals::AnimalPtr ModelAnimals::getClonedAnimal() const
{
    return _animal ? _animal->cloneAnimal() : nullptr;
}

ModelAnimals::Animals ModelAnimals::getClonedAnimals() const
{
    Animals clones;
    for (const auto& animal : _animals)
        if (animal)
            clones.push_back(animal->cloneAnimal());
    return clones;
}

// Gives the live record unless a clone is asked for, so changes to an uncloned result show in the
// catalogue at once.
ModelAnimals::AnimalPtr ModelAnimals::getAnimalById(std::int32_t id, bool cloned) const
{
    for (const auto& animal : _animals)
        if (animal && animal->id() == id)
            return cloned ? animal->cloneAnimal() : animal;
    return nullptr;
}

// The current animal is found by id, not by pointer, as it may be another object than the list's
// entry. With three animals, index 2 leads to (2 + 1) % 3 = 0. When there is no current animal, or
// its id is not in the list, the first entry is given.
ModelAnimals::AnimalPtr ModelAnimals::getNextAnimal() const
{
    if (_animals.empty())
        return nullptr;
    for (std::size_t i = 0; _animal && i < _animals.size(); ++i)
        if (_animals[i] && _animals[i]->id() == _animal->id())
            return _animals[(i + 1) % _animals.size()];
    return _animals.front();
}

ModelAnimals::AnimalPtr ModelAnimals::getPrevAnimal() const
{
    if (_animals.empty())
        return nullptr;
    // The size is added before 1 is taken off because the index is unsigned: from index 0 of
    // three, (0 + 3 - 1) % 3 = 2.
    for (std::size_t i = 0; _animal && i < _animals.size(); ++i)
        if (_animals[i] && _animals[i]->id() == _animal->id())
            return _animals[(i + _animals.size() - 1) % _animals.size()];
    return _animals.back();
}

// Puts the record in place of the first entry with its id and, if it is equipped, unequips the
// others; a record that is not equipped leaves their flags alone. It uses the pointer unchecked,
// so select, update and adopt test for null first.
void ModelAnimals::_replace(const AnimalPtr& animal)
{
    bool replaced = false;
    for (auto& entry : _animals) {
        if (!entry)
            continue;
        if (!replaced && entry->id() == animal->id()) {
            entry = animal;
            replaced = true;
        } else if (animal->equipped() && entry->equipped()) {
            entry->setEquipped(false);
        }
    }
    if (!replaced)
        Log::w("ModelAnimals :: no animal " + std::to_string(animal->id()) + " in the catalogue, not added",
               this);
    // The match is by id so that the current pointer moves to the new record; otherwise it would
    // go on showing the replaced one.
    if (_animal && _animal->id() == animal->id())
        _animal = animal;
    // The adopted animals are counted afresh after the swap, so the figure includes the new record
    // and needs no counter kept in step.
    int adopted = 0;
    for (const auto& entry : _animals)
        adopted += entry && entry->adopted() ? 1 : 0;
    parseSetInteger(ParseList::UNLOCKED_SHEEPS, adopted);
}

// An animal neither bought nor delivered still becomes current, but it is not equipped, and the
// one equipped before stays so.
void ModelAnimals::select(const AnimalPtr& animal)
{
    if (!animal) {
        Log::w("ModelAnimals :: select without an animal", this);
        return;
    }
    // No remaining time is not enough by itself: without a purchase date above 0 the animal is not
    // marked as bought.
    if (animal->purchased()) {
        animal->setEquipped(true);
    } else if (animal->dateOfPurchase() > 0 && animal->getRemainingDeliveryTime() == 0) {
        animal->setPurchased(true);
        animal->setEquipped(true);
    }
    _animal = animal;
    _replace(animal);
    notify(EventAnimal::SELECTED, animal);
}

void ModelAnimals::update(const AnimalPtr& animal)
{
    if (!animal) {
        Log::w("ModelAnimals :: update without an animal", this);
        return;
    }
    _replace(animal);
    notify(EventAnimal::UPDATED, animal);
}

// Does nothing for an animal not yet bought or already adopted, so repeated calls are harmless.
// Unlike update it sends no event.
void ModelAnimals::adopt(const AnimalPtr& animal)
{
    if (!animal || !animal->purchased() || animal->adopted())
        return;
    animal->setAdopted(true);
    _replace(animal);
}

// Clones the defaults again so that play never alters them. The current animal is dropped first
// because ownFirstAnimal returns early on an empty catalogue and would leave the old one in place.
void ModelAnimals::_restoreDefaults()
{
    _animals.clear();
    for (const auto& animal : _defaults)
        _animals.push_back(animal->cloneAnimal());
    _animal.reset();
    ownFirstAnimal();
}

// The record must be a VOAnimal, as the cast is not checked. The item ids are packed into one JSON
// text, for the column that _listColumns names.
platform::Value ModelAnimals::_getHashSQL(const IVOBase& record) const
{
    const auto& animal = static_cast<const VOAnimal&>(record);
    platform::Value ids = platform::Value::array();
    for (auto id : animal.animalsItemsIds())
        ids.push(id);
    platform::Value map = platform::Value::object({{"id", animal.id()},
                                                   {"name", animal.name()},
                                                   {"coatColor", animal.coatColor()},
                                                   {"eyesColor", animal.eyesColor()},
                                                   {"skinColor", animal.skinColor()},
                                                   {"bodySize", animal.bodySize()},
                                                   {"headSize", animal.headSize()},
                                                   {"noseSize", animal.noseSize()},
                                                   {"animalsItemsIds", platform::toJson(ids)},
                                                   {"adopted", animal.adopted()}});
    addPurchaseColumns(map, animal);
    return map;
}

std::vector<std::string> ModelAnimals::_comparedFields() const
{
    return {"name",     "coatColor", "eyesColor", "skinColor", "bodySize",       "headSize",
            "noseSize", "adopted",   "purchased", "equipped",  "dateOfPurchase", "animalsItemsIds"};
}

// The current animal is looked up by id, so it is the catalogue's own entry. When several equipped
// records are pulled, the last one handled stays current.
void ModelAnimals::_afterPull(IVOBase& record)
{
    auto& animal = static_cast<VOAnimal&>(record);
    animal.setAnimalsItems(itemsOf(animal.id()));
    if (animal.equipped())
        _animal = getAnimalById(animal.id());
}

// The base class applies the list first, because the item lists and the equipped flags read below
// belong to the updated animals.
void ModelAnimals::setCloudData(const platform::Value& list)
{
    ModelStorage::setCloudData(list);
    for (const auto& animal : _animals)
        if (animal)
            animal->setAnimalsItems(itemsOf(animal->id()));
    // As on pull: the elements were applied from the last to the first, and each equipped one
    // became current in turn.
    const auto& elements = list.items();
    // The test comes before the decrement, so the unsigned index runs from size - 1 to 0 and an
    // empty list is skipped. If elements 0 and 2 both name equipped animals, element 0 is handled
    // last and its animal stays current. With none equipped, the loop leaves the current animal
    // alone.
    for (std::size_t i = elements.size(); i-- > 0;) {
        if (!elements[i].isObject())
            continue;
        AnimalPtr animal = getAnimalById(elements[i].get("id").toInt());
        if (animal && animal->equipped())
            _animal = animal;
    }
}

} // namespace bramble
