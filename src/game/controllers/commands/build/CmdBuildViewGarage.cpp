/*
 * Prepares the dressing screen in two steps: execute locks touch and starts the load, and
 * buildView then gathers level, animal and items from three models into one record. Each model may
 * be absent, in which case its part of the record falls back to a default and the screen is shown
 * all the same.
 */
#include "controllers/commands/build/CmdBuildViewGarage.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewGarage.hpp"

namespace bramble {

void CmdBuildViewGarage::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    loadView({ViewGarage::TEXTURES});
}

void CmdBuildViewGarage::buildView()
{
    CmdBuildViewBase::buildView();
    auto modelAnimals = injector().getInstance<ModelAnimals>();
    auto modelItems = injector().getInstance<ModelAnimalsItems>();
    auto modelUser = injector().getInstance<ModelUser>();

    auto data = std::make_shared<DataBuilderGarage>();
    const auto& user = modelUser ? modelUser->user() : nullptr;
    // A missing model, player or level all end as level 0.
    data->level.set(user && user->level() ? user->level()->id() : 0);
    if (modelAnimals && modelAnimals->animal()) {
        // Only the animal is cloned. Its item list is then replaced by the catalogue's records
        // whose animal id matches the clone's.
        data->animal = modelAnimals->animal()->cloneAnimal();
        // The live records: the garage follows the item commands' changes on them.
        data->animal->setAnimalsItems(
            modelItems ? modelItems->getAnimalsItemsByCond(&ModelAnimalsItems::ifAnimalId, data->animal->id())
                       : VOAnimal::Items{});
    } else {
        Log::w("Warning : CmdBuildViewGarage -> no current animal to dress");
    }
    std::shared_ptr<EventUI> event = request();
    EventUI show(EventUI::SHOW, this, ViewGarage::viewClass(), data, LayersList::SCREEN,
                 event ? event->transition() : std::string(TransitionsList::NONE));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
