/*
 * Locks touch, loads the footer's textures, then wraps a clone of the current animal in a record
 * and dispatches it to the HUD layer.
 */
#include "controllers/commands/build/CmdBuildViewFooter.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderFooter.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewFooter.hpp"

namespace bramble {

void CmdBuildViewFooter::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    loadView(ViewFooter::TEXTURES);
}

void CmdBuildViewFooter::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderFooter>();
    // The clone is taken after loading, so it reflects the animal at show time, not at request
    // time.
    record->animal = injector().getInstance<ModelAnimals>()->getClonedAnimal();
    EventUI show(EventUI::SHOW, this, ViewFooter::viewClass(), record, LayersList::HUD);
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
