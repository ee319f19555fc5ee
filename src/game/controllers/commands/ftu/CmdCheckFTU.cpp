/*
 * Brings the tutorial overlay into line with the model. The current chapter, the user's tutorial
 * flag and the presence of the overlay together decide the outcome: build it, update it, hide it
 * or do nothing. Other tutorial commands store their chapter first and then request this check.
 */
#include "controllers/commands/ftu/CmdCheckFTU.hpp"

#include "consts/LayersList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/mediators/StageMediator.hpp"

namespace bramble {

void CmdCheckFTU::execute()
{
    CmdFTUBase::execute();
    std::shared_ptr<VOFTU> chapter = injector().getInstance<ModelFTU>()->getFTU(true);
    const ViewClass overlayClass("ViewFTU");
    const bool overlay = StageMediator::getInstance()->findView(overlayClass, false) != nullptr;
    auto modelUser = injector().getInstance<ModelUser>();
    // A flag of 0 means the tutorial is still running; without a user it counts as not running.
    const bool running = modelUser->user() && modelUser->user()->ftu() == 0;

    // Both are needed: a chapter left in the model must not bring the overlay back once the flag
    // is set.
    if (chapter && running) {
        if (!overlay) {
            // The build hands the new overlay the model's own current chapter.
            EventUI build(EventUI::CMD_BUILD_FTU, this, overlayClass, nullptr, LayersList::HIGH);
            dispatch(build);
        } else {
            EventFTU updated(EventFTU::UPDATED, this, chapter);
            dispatch(updated);
        }
        return;
    }
    if (!overlay)
        return;

    if (running) {
        // The last chapter is done: the tutorial never shows again.
        FTUStates::reset();
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::FTU_FINISH);
        std::shared_ptr<VOUser> user = modelUser->getClonedUser();
        // With the flag at 1, later checks find the tutorial not running, so this closing block is
        // not repeated.
        user->setFtu(1);
        modelUser->update(user);
        // Dispatched after the model update, so that the save can include the new flag.
        EventApplication save(EventApplication::CMD_SAVE, this, true);
        dispatch(save);
    }
    EventUI hide(EventUI::HIDE, this, overlayClass, nullptr, LayersList::HIGH);
    dispatch(hide);
}

} // namespace bramble
