/*
 * Loads the map's textures, brings the worlds' race counters up to date, and shows the map with
 * clones of the worlds and the current animal. Delivery checks close the run.
 */
#include "controllers/commands/build/CmdBuildViewMaps.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderMaps.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelWorlds.hpp"
#include "views/components/ViewMaps.hpp"

namespace bramble {

void CmdBuildViewMaps::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    loadView(ViewMaps::TEXTURES);
}

void CmdBuildViewMaps::buildView()
{
    CmdBuildViewBase::buildView();
    auto worlds = injector().getInstance<ModelWorlds>();
    auto animals = injector().getInstance<ModelAnimals>();
    auto items = injector().getInstance<ModelAnimalsItems>();
    // The win counters shown are the races model's.
    worlds->updateRaces();
    auto record = std::make_shared<DataBuilderMaps>();
    // Must follow updateRaces: a clone taken earlier would carry the old counters.
    record->worlds = worlds->getClonedWorlds();
    record->animal = animals->getClonedAnimal();

    std::shared_ptr<EventUI> event = request();
    EventUI show(EventUI::SHOW, this, ViewMaps::viewClass(), record, LayersList::SCREEN,
                 event ? event->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    // The record was cloned before these checks, so a delivery completed here does not change the
    // copies the map was given.
    items->checkForDelivery();
    animals->checkForDelivery();
    activateTouchable(1);
}

} // namespace bramble
