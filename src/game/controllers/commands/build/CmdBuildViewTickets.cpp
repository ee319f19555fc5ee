/*
 * Locks touch, loads the pop-up's atlas, then shows the pop-up with a copy of the player.
 * execute() takes the lock and buildView() gives it back, so the two must stay paired.
 */
#include "controllers/commands/build/CmdBuildViewTickets.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderTickets.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewTickets.hpp"
#include "platform/mvc/Injector.hpp"

namespace bramble {

void CmdBuildViewTickets::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewTickets::TEXTURES);
}

void CmdBuildViewTickets::buildView()
{
    CmdBuildViewBase::buildView();
    auto data = std::make_shared<DataBuilderTickets>();
    // Copied here rather than in execute(), so the record reflects the player after the load.
    data->user = injector().getInstance<ModelUser>()->getClonedUser();
    std::shared_ptr<EventUI> asked = request();
    // A command run without a request still needs a transition, hence the right-to-left default.
    EventUI show(EventUI::SHOW, this, ViewTickets::viewClass(), data, LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
