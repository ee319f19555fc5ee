/*
 * Shows the waiting overlay, with an empty record, when the stage has none yet. No atlas is loaded
 * first: execute() calls buildView() directly, so the overlay is requested within the same call.
 */
#include "controllers/commands/build/CmdBuildWaiting.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderWaiting.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewWaiting.hpp"
#include "views/mediators/StageMediator.hpp"

namespace bramble {

void CmdBuildWaiting::execute()
{
    CmdBuildViewBase::execute();
    // Repeated requests while an overlay is up end here, so overlays do not pile up.
    if (StageMediator::getInstance()->findView(ViewWaiting::viewClass(), false))
        return;
    buildView();
}

void CmdBuildWaiting::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    EventUI show(EventUI::SHOW, this, ViewWaiting::viewClass(), std::make_shared<DataBuilderWaiting>(),
                 LayersList::HIGH, asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
}

} // namespace bramble
