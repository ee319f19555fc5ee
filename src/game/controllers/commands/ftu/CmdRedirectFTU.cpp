/*
 * Carries out the tutorial's redirect action, requesting the home screen if that is the one named,
 * then advances the chapter.
 */
#include "controllers/commands/ftu/CmdRedirectFTU.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/view/ViewClass.hpp"

namespace bramble {

void CmdRedirectFTU::execute()
{
    CmdFTUBase::execute();
    std::shared_ptr<VOFTU> chapter = requestedChapter();
    std::shared_ptr<VOActionFTU> action = currentActionOf(chapter);
    // Covers a missing chapter as well, so moveOn below is never given null.
    if (!action)
        return;
    if (action->redirectView() == "ViewHome") {
        EventUI home(EventUI::CMD_BUILD_HOME, this, ViewClass("ViewHome"), nullptr, LayersList::SCREEN,
                     TransitionsList::RIGHT_TO_LEFT);
        dispatch(home);
    }
    moveOn(chapter);
}

} // namespace bramble
