/*
 * Opens the confirmation of a new animal look: after the atlas load, buildView() adds the current
 * animal to the record that came with the request and passes that same record on to the pop-up.
 */
#include "controllers/commands/build/CmdBuildViewConfirmCusto.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewConfirmCusto.hpp"

namespace bramble {

void CmdBuildViewConfirmCusto::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewConfirmCusto::TEXTURES);
}

void CmdBuildViewConfirmCusto::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    // The cast gives null for a missing request, a missing record or a record of another type.
    auto data = std::dynamic_pointer_cast<DataBuilderConfirmCusto>(asked ? asked->dataBuilder() : nullptr);
    if (data)
        data->oldAnimal = injector().getInstance<ModelAnimals>()->getClonedAnimal();
    else
        Log::w("Warning : CmdBuildViewConfirmCusto -> no new look to confirm", this);
    // Shown even when data is null, after the warning in the log, so the view has to cope with no
    // record.
    EventUI show(EventUI::SHOW, this, ViewConfirmCusto::viewClass(), data, LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
