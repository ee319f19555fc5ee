/*
 * Loads the background's atlas with touch locked, then shows the view with a new, unfilled record
 * and schedules the unlock.
 */
#include "controllers/commands/build/CmdBuildViewBackground.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderBackground.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewBackground.hpp"

namespace bramble {

void CmdBuildViewBackground::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    // TEXTURES is a single name here, so the braces make the list that loadView() takes.
    loadView({ViewBackground::TEXTURES});
}

void CmdBuildViewBackground::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> event = request();
    // CmdStartViews asks for RIGHT_TO_LEFT; without a request the background appears with no
    // transition.
    EventUI show(EventUI::SHOW, this, ViewBackground::viewClass(), std::make_shared<DataBuilderBackground>(),
                 LayersList::BACKGROUND, event ? event->transition() : std::string(TransitionsList::NONE));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
