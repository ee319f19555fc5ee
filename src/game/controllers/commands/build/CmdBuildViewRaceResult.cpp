/*
 * Accepts only a request with a race result record, loads the screen's textures, then dispatches
 * three events in order: the animals layer in podium mode, the result screen, and the hiding of
 * the waiting overlay.
 */
#include "controllers/commands/build/CmdBuildViewRaceResult.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/ViewSheepModesList.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewWaiting.hpp"

#include <memory>

namespace bramble {

void CmdBuildViewRaceResult::execute()
{
    CmdBuildViewBase::execute();
    std::shared_ptr<EventUI> event = request();
    auto record = event ? std::dynamic_pointer_cast<DataBuilderRaceResult>(event->dataBuilder()) : nullptr;
    // Leaves before the touch lock, so a refused request does not block input.
    if (!record) {
        Log::i("problem : no dataBuilder", this);
        return;
    }
    deactivateTouchable();
    loadView(ViewRaceResult::TEXTURES);
}

void CmdBuildViewRaceResult::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> event = request();

    auto podium = std::make_shared<DataBuilderSheep>();
    podium->mode = ViewSheepModesList::PODIUM;
    // This is a build command, not a SHOW: CmdBuildViewSheep adds the animals to the podium record
    // and keeps its mode.
    EventUI sheep(EventUI::CMD_BUILD_SHEEP, this, ViewClass("ViewSheep"), podium, LayersList::SHEEP,
                  TransitionsList::NONE);
    dispatch(sheep);

    EventUI show(EventUI::SHOW, this, ViewRaceResult::viewClass(), event->dataBuilder(), LayersList::SCREEN,
                 event->transition());
    dispatch(show);
    // Hidden last, so the overlay covers the change until the result screen has been requested.
    EventUI hideWaiting(EventUI::HIDE, this, ViewWaiting::viewClass(), nullptr, LayersList::HIGH);
    dispatch(hideWaiting);
    activateTouchable(1);
}

} // namespace bramble
