/*
 * Moves the model's selection to a neighbouring animal while touch is locked. The change is
 * tracked before the neighbour is looked up, so it counts even when there is none.
 */
#include "controllers/commands/animal/switchAnimal.hpp"

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"

namespace bramble {

void switchAnimal(ModelAnimals& model, bool next)
{
    CmdVantelBase::deactivateTouchable();
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_CHANGE_ANIMAL);
    if (auto neighbour = next ? model.getNextAnimal() : model.getPrevAnimal())
        model.select(neighbour);
    else
        Log::w(std::string("Warning : ") + (next ? "CmdNextAnimal" : "CmdPrevAnimal") +
               " -> no animal to select");
    // Runs on both branches, so a missing neighbour does not leave touch locked.
    CmdVantelBase::activateTouchable(1);
}

} // namespace bramble
