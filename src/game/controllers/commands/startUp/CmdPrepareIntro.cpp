/*
 * Sends the tracking event, stops the step's timing mark and dispatches the build request; unlike
 * steps that end in handOnStartUp(), it starts no further mark and sends no start-up event.
 */
#include "controllers/commands/startUp/CmdPrepareIntro.hpp"

#include "consts/LayersList.hpp"
#include "controllers/events/EventUI.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/utils/ProcessTime.hpp"

namespace bramble {

void CmdPrepareIntro::execute()
{
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::LOADING_FINISH);
    ProcessTime::stop("CMD_PREPARE_INTRO");
    EventUI request(EventUI::CMD_BUILD_INTRO, this, ViewClass("ViewIntro"), nullptr, LayersList::HIGH);
    dispatch(request);
}

} // namespace bramble
