/*
 * Loads the atlases of the animal-delivered pop-up with touch locked, then passes the request's
 * record on to it as it came.
 */
#include "controllers/commands/build/CmdBuildViewEndDeliveryAnimal.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewEndDeliveryAnimal.hpp"

namespace bramble {

void CmdBuildViewEndDeliveryAnimal::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewEndDeliveryAnimal::TEXTURES);
}

void CmdBuildViewEndDeliveryAnimal::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    // Without a request the pop-up is still shown, with a null record and the RIGHT_TO_LEFT
    // transition. The command itself does not look into the record.
    EventUI show(EventUI::SHOW, this, ViewEndDeliveryAnimal::viewClass(),
                 asked ? asked->dataBuilder() : nullptr, LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
