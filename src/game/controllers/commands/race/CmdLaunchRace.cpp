#include "controllers/commands/race/CmdLaunchRace.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "models/vos/VOPlayer.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/getTimeStamp.hpp"

#include <memory>
#include <string>

namespace bramble {

void CmdLaunchRace::execute()
{
    CmdVantelBase::execute();
    // Before the lock: dropping a shown interstitial gives touch back.
    ManagerMoPub::getInstance().removeInterstitial();
    deactivateTouchable();

    auto request = event<EventRace>();
    std::shared_ptr<VORace> race = request ? request->race() : nullptr;
    // A race without a rival cannot be decided; refused before anything is spent.
    if (!race || !race->opponent() || !race->opponent()->animal()) {
        Log::w(std::string("CmdLaunchRace :: ") +
                   (!race ? "no race to launch" : "race " + std::to_string(race->id()) + " has no opponent to race"),
               this);
        activateTouchable();
        return;
    }

    auto modelUser = injector().getInstance<ModelUser>();
    auto modelWorlds = injector().getInstance<ModelWorlds>();
    auto modelAnimals = injector().getInstance<ModelAnimals>();
    auto modelSponsors = injector().getInstance<ModelSponsors>();

    std::shared_ptr<VOUser> user = modelUser->getClonedUser();
    if (!user || user->ticketsCount() < race->ticketCost()) {
        activateTouchable(1);
        EventUI tickets(EventUI::CMD_BUILD_TICKETS, this, ViewClass("ViewTickets"), nullptr, LayersList::POPUP,
                        TransitionsList::RIGHT_TO_LEFT);
        dispatch(tickets);
        return;
    }

    EventUI waiting(EventUI::CMD_BUILD_WAITING, this, ViewClass("ViewWaiting"));
    dispatch(waiting);

    // With full tickets no refill period runs yet: it starts with this race.
    if (user->ticketsCount() == user->maxTickets())
        user->setTsTicket(static_cast<double>(getTimeStamp()));
    user->setTicketsCount(user->ticketsCount() - race->ticketCost());

    AudioEngine::playSound(std::string(SoundsList::LOSE_TICKET));

    // No skill ratios: the animal's own skill values count.
    auto racer = std::make_shared<VOPlayer>();
    racer->setAnimal(modelAnimals->getClonedAnimal());
    racer->setSponsors(modelSponsors->getClonedUnlockedSponsorsByWorld(race->world()));

    auto data = DataBuilderRace::decided(race, modelWorlds->getWorldById(race->world()), racer);

    modelUser->update(user);
    // Tickets regained so far are credited; the refill waits until the race is finished.
    modelUser->stopTicketTimer();
    modelUser->checkTicketToAdded();

    TrackerManager::getInstance().trackInsightsEID(InsightEvents::PLAY_RACE + race->trackId());

    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);

    // Touch stays off: the race screen's build gives it back.
    EventUI screen(EventUI::CMD_BUILD_RACE, this, ViewClass("ViewRace"), data, LayersList::SCREEN,
                   TransitionsList::RIGHT_TO_LEFT);
    dispatch(screen);
}

} // namespace bramble
