/*
 * Runs the race named by the tutorial's current action. It puts up the waiting screen, looks up
 * the race and the racer, requests the race screen and then advances the chapter. A failed lookup
 * goes through skip instead, which takes the waiting screen down and still advances the chapter if
 * there is one.
 */
#include "controllers/commands/ftu/CmdFakeRace.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelWorlds.hpp"
#include "vantel/view/ViewClass.hpp"

namespace bramble {

void CmdFakeRace::execute()
{
    CmdFTUBase::execute();
    // It covers the wait for the race's atlases; the race build takes it down.
    EventUI waiting(EventUI::CMD_BUILD_WAITING, this, ViewClass("ViewWaiting"));
    dispatch(waiting);

    std::shared_ptr<VOFTU> chapter = requestedChapter();
    std::shared_ptr<VOActionFTU> action = currentActionOf(chapter);
    // A missing chapter also ends up here, since currentActionOf passes null through; the message
    // tells the two cases apart.
    if (!action) {
        skip(chapter, chapter ? "the chapter " + std::to_string(chapter->id()) + " has no current action"
                              : "the request carries no chapter");
        return;
    }
    std::shared_ptr<VORace> race = injector().getInstance<ModelRaces>()->getRaceById(action->raceId(), true);
    std::shared_ptr<VOPlayer> racer = injector().getInstance<ModelPlayers>()->getPlayerById(action->playerId(), true);
    if (!race || !racer) {
        // The race is tested first, so when both are unknown the log names only the race.
        skip(chapter, !race ? "the race " + std::to_string(action->raceId()) + " is unknown"
                            : "the player " + std::to_string(action->playerId()) + " is unknown");
        return;
    }

    // A racer without an animal skips the flags, and the podium is then given null.
    if (const std::shared_ptr<VOAnimal>& animal = racer->animal()) {
        animal->setPurchased(true);
        animal->setAdopted(true);
        animal->setEquipped(true);
    }
    // The result podium shows the racer's animal.
    FTUStates::FTU_ANIMAL = racer->animal();

    auto data = DataBuilderRace::decided(race, injector().getInstance<ModelWorlds>()->getWorldById(race->world()),
                                         racer);
    EventUI screen(EventUI::CMD_BUILD_RACE, this, ViewClass("ViewRace"), data, LayersList::SCREEN,
                   TransitionsList::RIGHT_TO_LEFT);
    dispatch(screen);

    // Comes after the race screen has been requested, because moveOn ends in a check that can hand
    // the overlay its next chapter state.
    moveOn(chapter);
}

void CmdFakeRace::skip(const std::shared_ptr<VOFTU>& chapter, const std::string& why)
{
    Log::w("Warning : CmdFakeRace -> " + why + "; the scripted race is skipped", this);
    // Takes down the waiting screen that execute put up before its lookups.
    EventUI hideWaiting(EventUI::HIDE, this, ViewClass("ViewWaiting"), nullptr, LayersList::HIGH);
    dispatch(hideWaiting);
    // Without a chapter there is no cursor to move, and moveOn would dereference null.
    if (chapter)
        moveOn(chapter);
}

} // namespace bramble
