/*
 * Loads the textures, shows the home screen with the model's animal, and only then lets both
 * models settle deliveries whose time has run out.
 */
#include "controllers/commands/build/CmdBuildViewHome.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "views/components/ViewHome.hpp"

namespace bramble {

void CmdBuildViewHome::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    loadView({ViewHome::TEXTURES});
}

void CmdBuildViewHome::buildView()
{
    CmdBuildViewBase::buildView();
    auto modelAnimals = injector().getInstance<ModelAnimals>();
    auto modelItems = injector().getInstance<ModelAnimalsItems>();

    auto data = std::make_shared<DataBuilderHome>();
    // The animal is handed over without a cloning call, unlike in the garage.
    data->animal = modelAnimals->animal();
    std::shared_ptr<EventUI> event = request();
    EventUI show(EventUI::SHOW, this, ViewHome::viewClass(), data, LayersList::SCREEN,
                 event ? event->transition() : std::string(TransitionsList::NONE));
    dispatch(show);

    // Runs after the SHOW dispatch, so whatever a finished delivery triggers comes after the home
    // screen was asked for.
    modelItems->checkForDelivery();
    modelAnimals->checkForDelivery();
    activateTouchable(1);
}

} // namespace bramble
