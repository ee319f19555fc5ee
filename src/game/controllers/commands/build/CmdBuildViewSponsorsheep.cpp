/*
 * Gates the sponsors screen behind the social login, then gathers its data and shows it. execute()
 * hands over to loginFirst(), and the outcome comes back through the on... hooks: success loads
 * the screen, while a refusal or a cancelled login goes through refuse(). Both outcomes first try
 * to move a waiting tutorial chapter on through decideCondition(). buildView() fills the record
 * and frees touch.
 */
#include "controllers/commands/build/CmdBuildViewSponsorsheep.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderSponsorsheep.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/ViewSponsorsheep.hpp"

#include <algorithm>

namespace bramble {

namespace {

void track(int eid)
{
    TrackerManager::getInstance().trackInsightsEID(eid);
}

} // namespace

void CmdBuildViewSponsorsheep::execute()
{
    CmdBuildViewBase::execute();
    loginFirst();
}

void CmdBuildViewSponsorsheep::onConnectOffered()
{
    track(InsightEvents::NAVIGATION_FB_CONNECT_SPONSORS);
}

void CmdBuildViewSponsorsheep::onSocialReady()
{
    // The result is ignored: with no chapter waiting nothing moves, and the screen loads either
    // way.
    decideCondition(true);
    loadScreen();
}

void CmdBuildViewSponsorsheep::onConnectRefused()
{
    track(InsightEvents::NAVIGATION_FB_CONNECT_SPONSORS_REFUSE);
    refuse();
}

void CmdBuildViewSponsorsheep::onLoginCancelled()
{
    // refuse() then either frees touch at once or loads the screen with touch still locked until
    // buildView() frees it.
    deactivateTouchable();
    refuse();
}

void CmdBuildViewSponsorsheep::refuse()
{
    // The tutorial cannot stop here: it goes on by its other branch, on the screen.
    if (decideCondition(false)) {
        loadScreen();
        return;
    }
    activateTouchable();
}

bool CmdBuildViewSponsorsheep::decideCondition(bool conditionIsOK)
{
    // This copy of the pointer keeps the chapter alive even if FTU_CONDITION changes while it
    // moves on.
    const std::shared_ptr<VOFTU> chapter = FTUStates::FTU_CONDITION;
    if (!FTUStates::FTU || !chapter)
        return false;
    chapter->nextCurrentAction(conditionIsOK);
    // Stored after the move and before the check, so both work on the chapter's new state.
    injector().getInstance<ModelFTU>()->update(chapter);
    EventFTU check(EventFTU::CMD_CHECK, this);
    dispatch(check);
    return true;
}

std::vector<std::string> CmdBuildViewSponsorsheep::atlases() const
{
    std::vector<std::string> names{ViewSponsorsheep::TEXTURES[0]};
    auto sponsors = injector().getInstance<ModelSponsors>();
    // A missing model counts as no sponsors, which leaves just the screen's own atlas.
    for (const auto& sponsor : sponsors ? sponsors->sponsors() : ModelSponsors::Sponsors{}) {
        if (!sponsor)
            continue;
        const std::string name = ViewSponsorsheep::previewAtlas(sponsor->world());
        // Sponsors can share a preview atlas, so each name is added once: three sponsors, two of
        // them with the same atlas, give three names with the screen's own.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void CmdBuildViewSponsorsheep::loadScreen()
{
    loadView(atlases());
}

void CmdBuildViewSponsorsheep::buildView()
{
    CmdBuildViewBase::buildView();
    auto races = injector().getInstance<ModelRaces>();
    auto sponsors = injector().getInstance<ModelSponsors>();
    auto record = std::make_shared<DataBuilderSponsorsheep>();
    record->racesWin.set(races->getCountUniqueRacesWin());
    // Start-up computes availability before the race counters are read.
    sponsors->updateAvailable();
    record->sponsors = sponsors->getClonedSponsors();

    std::shared_ptr<EventUI> event = request();
    EventUI show(EventUI::SHOW, this, ViewSponsorsheep::viewClass(), record, LayersList::SCREEN,
                 event ? event->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    injector().getInstance<ModelAnimalsItems>()->checkForDelivery();
    injector().getInstance<ModelAnimals>()->checkForDelivery();
    activateTouchable(1);
}

} // namespace bramble
