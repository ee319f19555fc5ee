/*
 * Puts on an item after checking it against the stored records rather than the request's copy. The
 * request supplies only an id. Once the item is accepted, the share request and the sound go out,
 * then the items model changes, the current animal is rebuilt from it and the save is requested.
 */
#include "controllers/commands/animal/CmdEquipAnimalItem.hpp"

#include "consts/OpenGraphList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "platform/text/Translations.hpp"
#include "utils/replaceText.hpp"

#include <string>

namespace bramble {

namespace {

// Gives the sound for an item group, or null for a group without one, which the caller must test.
const char* equipSound(const std::string& group)
{
    if (group == "head")
        return SoundsList::EQUIP_HEAD;
    if (group == "body")
        return SoundsList::EQUIP_BODY;
    if (group == "foot")
        return SoundsList::EQUIP_FOOT;
    if (group == "back")
        return SoundsList::EQUIP_BACK;
    return nullptr;
}

} // namespace

void CmdEquipAnimalItem::execute()
{
    CmdShopBase::execute();
    auto request = event<EventAnimalItem>();
    auto items = injector().getInstance<ModelAnimalsItems>();
    auto animals = injector().getInstance<ModelAnimals>();
    std::shared_ptr<VOAnimalItem> asked = request ? request->animalItem() : nullptr;
    std::shared_ptr<VOAnimalItem> stored = asked ? items->getAnimalItemById(asked->id()) : nullptr;
    // The third message below also covers the case where there is no current animal.
    const auto& current = animals->animal();
    // Only what the player owns, on the animal it was made for, can be worn.
    if (!stored || !stored->purchased() || !current || stored->animalId() != current->id()) {
        Log::w(std::string("Warning : CmdEquipAnimalItem -> ") +
                   (!stored                ? "no such item"
                    : !stored->purchased() ? "the item is not owned"
                                           : "the item is not the current animal's") +
                   "; not equipped",
               this);
        return;
    }

    using platform::text::Translations;
    const std::string name = Translations::translate(stored->nameKey());
    requestShare(OpenGraphList::ACTION_USE, OpenGraphList::USE_EQUIPMENT,
                 replaceFirst(Translations::translate(TextKeys::OG_IMPLICIT_ITEM_TITLE), "Item_Name", name),
                 Translations::translate(TextKeys::OG_IMPLICIT_ITEM_DESCRIPTION),
                 OpenGraphList::PICTURE_USE_EQUIPMENT);

    if (const char* sound = equipSound(stored->groupItem()))
        playSound(sound);

    // The model gets a clone, so the stored entry is not the object passed in.
    items->equip(stored->cloneAnimalItem());
    // Must follow equip: it reads the items back from the model, and the save comes after both.
    refreshCurrentAnimal();
    requestSave();
}

} // namespace bramble
