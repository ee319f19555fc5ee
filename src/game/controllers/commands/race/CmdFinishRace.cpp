/*
 * Settles a finished race in one synchronous pass. The race and its result come from the event;
 * the new count is written to a copy of the race and the pay to a copy of the user, and both
 * copies are then handed to the models. Only after that is the result screen's data gathered, so
 * it carries the updated user and world. Tracking, the save request and the screen request follow
 * in that order.
 */
#include "controllers/commands/race/CmdFinishRace.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "platform/core/Value.hpp"
#include "fw/tools/insights/InsightsEarnDatasBuilder.hpp"
#include "fw/tools/insights/InsightsGameplayDatasBuilder.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"

#include <memory>
#include <string>

namespace bramble {

namespace {

// A race may pay nothing in one currency; an amount of zero or less sends no earning event, so the
// reports hold real gains only.
void trackEarned(int eid, int amount)
{
    if (amount <= 0)
        return;
    TrackerManager::getInstance().trackInsightsEID(eid, InsightsEarnDatasBuilder::build(amount));
}

} // namespace

void CmdFinishRace::execute()
{
    CmdVantelBase::execute();

    auto request = event<EventRace>();
    std::shared_ptr<VORace> race = request ? request->race() : nullptr;
    std::shared_ptr<VORaceResult> result = request ? request->raceResult() : nullptr;
    // Checked before any model is touched: without a race or a result nothing is counted, paid or
    // saved, and touch is given back because no result screen will follow.
    if (!race || !result) {
        Log::w(std::string("CmdFinishRace :: ") + (!race ? "no race" : "no outcome") + " to finish; nothing is paid",
               this);
        activateTouchable();
        return;
    }

    auto modelUser = injector().getInstance<ModelUser>();
    auto modelRaces = injector().getInstance<ModelRaces>();
    auto modelWorlds = injector().getInstance<ModelWorlds>();
    auto modelMarketing = injector().getInstance<ModelMarketing>();

    EventUI waiting(EventUI::CMD_BUILD_WAITING, this, ViewClass("ViewWaiting"));
    dispatch(waiting);

    std::shared_ptr<VOUser> user = modelUser->getClonedUser();
    // The tally goes up on this copy and reaches the models through the two updates below; the
    // event's own race keeps its old counts and still supplies the rewards.
    std::shared_ptr<VORace> counted = race->cloneAsVORace();

    const bool won = result->win();
    int soft = 0;
    int hard = 0;
    int xp = 0;
    // Exactly one of the three tallies grows by one. A draw has its own tally but is paid as a
    // defeat: with 50 soft for the winner and 10 for the loser, a draw pays 10.
    if (won) {
        counted->setWin(counted->win() + 1);
        soft = race->rewardSoftWinner();
        hard = race->rewardHardWinner();
        xp = race->rewardXPWinner();
    } else {
        if (result->draw())
            counted->setDraw(counted->draw() + 1);
        else
            counted->setLose(counted->lose() + 1);
        soft = race->rewardSoftLoser();
        hard = race->rewardHardLoser();
        xp = race->rewardXPLoser();
    }
    user->setSoftMoney(user->softMoney() + soft);
    user->setHardMoney(user->hardMoney() + hard);
    user->setXp(user->xp() + xp);
    trackEarned(InsightEvents::EARN_SOFT_CURRENCY, soft);
    trackEarned(InsightEvents::EARN_HARD_CURRENCY, hard);

    // Both models receive the same copy, so the worlds and the race list agree on the new tally.
    modelWorlds->updateRace(counted);
    modelRaces->update(counted);

    modelUser->update(user, true);
    modelUser->startTicketTimer();
    modelMarketing->checkMarketing();

    auto data = std::make_shared<DataBuilderRaceResult>();
    data->race = counted;
    data->raceResult = result;
    data->world = modelWorlds->getWorldById(counted->world());
    // Cloned again after the update, so the screen gets the user as the model now holds it, not
    // the local copy made before.
    data->user = modelUser->getClonedUser();

    TrackerManager& tracker = TrackerManager::getInstance();
    // Event ids are a base plus the race's track id. A draw is reported under the lost base,
    // together with player one's total score.
    if (won) {
        tracker.trackInsightsEID(InsightEvents::WIN_RACE + race->trackId());
        if (race->type() == "ranked")
            tracker.trackInsightsEID(InsightEvents::FIRST_WIN_RANKED_RACE + race->trackId());
    } else {
        tracker.trackInsightsEID(InsightEvents::LOSE_RACE + race->trackId(),
                                 InsightsGameplayDatasBuilder::build(result->totalScorePlayer1()));
    }

    // Requested after both models are updated, so that the save can include the new tally and the
    // pay.
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);

    EventUI screen(EventUI::CMD_BUILD_RACE_RESULT, this, ViewClass("ViewRaceResult"), data, LayersList::SCREEN,
                   TransitionsList::NONE);
    dispatch(screen);
}

} // namespace bramble
