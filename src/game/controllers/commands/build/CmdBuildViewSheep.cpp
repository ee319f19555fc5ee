/*
 * Locks touch and builds at once, without loading. The request's record is reused when it has the
 * right type, so the caller's mode survives, while the animals in it are always refreshed from the
 * model.
 */
#include "controllers/commands/build/CmdBuildViewSheep.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewSheep.hpp"

#include <string>

namespace bramble {

void CmdBuildViewSheep::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    buildView();
}

void CmdBuildViewSheep::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> event = request();
    std::shared_ptr<DataBuilderSheep> record;
    // A request without a record is normal and gets a new one silently; only a record of another
    // type is logged.
    if (event && event->dataBuilder()) {
        record = std::dynamic_pointer_cast<DataBuilderSheep>(event->dataBuilder());
        if (!record)
            Log::w("Warning : CmdBuildViewSheep -> the request's record is not the animals layer's; a new "
                   "one is "
                   "used",
                   this);
    }
    if (!record)
        record = std::make_shared<DataBuilderSheep>();
    auto animals = injector().getInstance<ModelAnimals>();
    // Overwrites whatever animals the record held. When the record came with the request, the
    // caller's own object is changed, not a copy.
    record->animal = animals->getClonedAnimal();
    record->animals = animals->getClonedAnimals();

    const std::string transition = event ? event->transition() : std::string("RightToLeft");
    EventUI show(EventUI::SHOW, this, ViewSheep::viewClass(), record, LayersList::SHEEP, transition);
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
