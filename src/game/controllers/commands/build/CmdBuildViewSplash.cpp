/*
 * Loads the splash textures under a touch lock, then shows the view with a new default record on
 * the HIGH layer, where CmdBuildViewIntro later hides it.
 */
#include "controllers/commands/build/CmdBuildViewSplash.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderSplash.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewSplash.hpp"

namespace bramble {

void CmdBuildViewSplash::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewSplash::TEXTURES);
}

void CmdBuildViewSplash::buildView()
{
    CmdBuildViewBase::buildView();
    // Nothing is read from the request, so its record and transition have no effect here.
    EventUI show(EventUI::SHOW, this, ViewSplash::viewClass(), std::make_shared<DataBuilderSplash>(),
                 LayersList::HIGH);
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
