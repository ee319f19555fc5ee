/*
 * Loads the item-delivered pop-up's atlases with touch locked, then looks up the animal that owns
 * the item and writes it into the request's record before showing the view.
 */
#include "controllers/commands/build/CmdBuildViewEndDeliveryItem.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"

#include <string>

namespace bramble {

void CmdBuildViewEndDeliveryItem::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewEndDeliveryItem::TEXTURES);
}

void CmdBuildViewEndDeliveryItem::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    auto record =
        asked ? std::dynamic_pointer_cast<DataBuilderEndDeliveryItem>(asked->dataBuilder()) : nullptr;
    // The lookup needs both a record of the right type and its item; if either is missing it is
    // skipped without a log entry.
    if (record && record->vo) {
        record->animal = injector().getInstance<ModelAnimals>()->getAnimalById(record->vo->animalId());
        if (!record->animal)
            Log::w("Warning : CmdBuildViewEndDeliveryItem -> no stored animal " +
                       std::to_string(record->vo->animalId()) + " owns the item; its names stay empty",
                   this);
    }
    // Passes the request's own pointer, which is the same object as record, so the view sees the
    // animal set above. A record of another type goes through unchanged, where record would be
    // null.
    EventUI show(EventUI::SHOW, this, ViewEndDeliveryItem::viewClass(),
                 asked ? asked->dataBuilder() : nullptr, LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
