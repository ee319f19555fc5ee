/*
 * Loads the customisation atlas with touch locked, then hands the current animal to the screen in
 * a new record.
 */
#include "controllers/commands/build/CmdBuildViewCusto.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewCusto.hpp"

namespace bramble {

void CmdBuildViewCusto::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    loadView({ViewCusto::TEXTURES});
}

void CmdBuildViewCusto::buildView()
{
    CmdBuildViewBase::buildView();
    auto modelAnimals = injector().getInstance<ModelAnimals>();
    auto data = std::make_shared<DataBuilderCusto>();
    // A missing model and a model without a current animal both give null; either way the warning
    // is logged and the screen is still shown.
    data->animal = modelAnimals ? modelAnimals->animal() : nullptr;
    if (!data->animal)
        Log::w("Warning : CmdBuildViewCusto -> no current animal to customise");
    std::shared_ptr<EventUI> event = request();
    // This is a full screen, not a pop-up, so without a request it appears with no transition.
    EventUI show(EventUI::SHOW, this, ViewCusto::viewClass(), data, LayersList::SCREEN,
                 event ? event->transition() : std::string(TransitionsList::NONE));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
