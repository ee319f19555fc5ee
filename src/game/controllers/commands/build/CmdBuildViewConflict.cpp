/*
 * Loads the conflict pop-up's atlases with touch locked, then forwards the request's record
 * untouched to the view.
 */
#include "controllers/commands/build/CmdBuildViewConflict.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewConflict.hpp"

namespace bramble {

void CmdBuildViewConflict::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    // Locked before the load, since an empty list would take loadView() straight to buildView().
    deactivateTouchable();
    loadView(ViewConflict::TEXTURES);
}

void CmdBuildViewConflict::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    // Without a request the record is null and the transition falls back to RIGHT_TO_LEFT.
    EventUI show(EventUI::SHOW, this, ViewConflict::viewClass(), asked ? asked->dataBuilder() : nullptr,
                 LayersList::POPUP_HIGH,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
