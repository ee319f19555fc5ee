/*
 * Validates the request's race record, derives the texture names from the race's world and
 * difficulty, and loads in two stages: sponsors first, then the screen's own set. Once both are
 * in, the race is shown on the SCREEN layer with the request's record, and the waiting overlay is
 * hidden.
 */
#include "controllers/commands/build/CmdBuildViewRace.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/utils/AssetName.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewWaiting.hpp"

namespace bramble {

std::string CmdBuildViewRace::tierName(const std::string& difficultyType)
{
    if (difficultyType == "easy")
        return "bronze";
    if (difficultyType == "medium")
        return "silver";
    if (difficultyType == "hard")
        return "gold";
    return difficultyType;
}

// A race in world 2 of type "medium" gives "raceScreen", "race_world2_base" and
// "race_world2_silver". When the tier is no valid asset name, only the first two remain.
std::vector<std::string> CmdBuildViewRace::texturesOf(const VORace& race)
{
    const std::string world = "race_world" + std::to_string(race.world());
    std::vector<std::string> names{"raceScreen", world + "_base"};
    // The tier comes from a data file that a download can replace: it names a pack to fetch.
    const std::string tier = tierName(race.difficultyType());
    if (isAssetName(tier))
        names.push_back(world + "_" + tier);
    else
        Log::w("Warning : CmdBuildViewRace -> the race " + std::to_string(race.id()) + " has the tier \"" + tier +
               "\", which names no atlas; its scenery is left out");
    return names;
}

void CmdBuildViewRace::execute()
{
    CmdBuildViewBase::execute();
    std::shared_ptr<EventUI> event = request();
    auto record = event ? std::dynamic_pointer_cast<DataBuilderRace>(event->dataBuilder()) : nullptr;
    // Both refusals return before touch is locked, so there is no lock to undo.
    if (!record) {
        Log::i("problem : no dataBuilder", this);
        return;
    }
    if (!record->race) {
        Log::w("Warning : CmdBuildViewRace -> the record holds no race; nothing is shown", this);
        return;
    }
    deactivateTouchable();
    // The view's lists are shared by the whole class and rewritten for each race. They are set
    // before loading starts, since the callback below reads them.
    ViewRace::TEXTURES = texturesOf(*record->race);
    ViewRace::SPONSORS_TEXTURES = {"world0"};
    load(ViewRace::SPONSORS_TEXTURES, FOLDER_SPONSORS, [this] { loadView(ViewRace::TEXTURES); });
}

void CmdBuildViewRace::buildView()
{
    CmdBuildViewBase::buildView();
    // No null checks are needed here: execute goes on to load only with a request that carries a
    // race record.
    std::shared_ptr<EventUI> event = request();
    EventUI show(EventUI::SHOW, this, ViewRace::viewClass(), event->dataBuilder(), LayersList::SCREEN,
                 event->transition());
    dispatch(show);
    EventUI hideWaiting(EventUI::HIDE, this, ViewWaiting::viewClass(), nullptr, LayersList::HIGH);
    dispatch(hideWaiting);
    activateTouchable(1);
}

} // namespace bramble
