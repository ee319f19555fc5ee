/*
 * Locks touch and builds in the same call, with no loading step between, then passes the request's
 * own record on to the warning view and frees touch after a second.
 */
#include "controllers/commands/build/CmdBuildViewError.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewWarning.hpp"

namespace bramble {

void CmdBuildViewError::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    buildView();
}

void CmdBuildViewError::buildView()
{
    CmdBuildViewBase::buildView();
    // Without a request the pop-up is still shown, with a null record and the right-to-left
    // transition.
    std::shared_ptr<EventUI> asked = request();
    EventUI show(EventUI::SHOW, this, ViewWarning::viewClass(), asked ? asked->dataBuilder() : nullptr,
                 LayersList::POPUP_HIGH,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
