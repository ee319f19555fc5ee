/*
 * Keeps two lists of races read from XML: the live one, whose win, loss and draw counters change,
 * and a default one that restores it. Opponents must be loaded before createByXML, since each race
 * takes its opponent clone at that moment. update swaps a changed race into the live list, then
 * refreshes the push properties and sends the event. The protected overrides tell the storage base
 * which counters make up a row and which races are worth writing.
 */
#include "models/ModelRaces.hpp"

#include "consts/RacesDifficultiesType.hpp"
#include "consts/RacesType.hpp"
#include "controllers/events/EventRace.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelPlayers.hpp"
#include "models/SQLConsts.hpp"
#include "tracking/ParseList.hpp"

namespace bramble {

namespace {

int plays(const VORace& race)
{
    return race.win() + race.lose() + race.draw();
}

} // namespace

ModelRaces::ModelRaces() : ModelStorage(SQLConsts::TABLE_RACES, SQLConsts::ROWS_RACES) {}

void ModelRaces::inject(platform::mvc::Injector& injector)
{
    ModelStorage::inject(injector);
    if (injector.hasMapping<ModelPlayers>())
        _modelPlayers = injector.getInstance<ModelPlayers>();
}

void ModelRaces::createByXML(const platform::xml::XmlDocument& config)
{
    // Both lists are emptied and filled together, so they hold the same races in the same order
    // after loading.
    _races.clear();
    _racesDefault.clear();
    for (const auto& node : config.root().child("races").children("race")) {
        auto race = std::make_shared<VORace>();
        race->setId(node.attributeInt("id"));
        race->setWorld(node.attributeInt("world"));
        race->setTrackId(node.attributeInt("trackId"));
        race->setType(node.attribute("type"));
        race->setDifficultyType(node.attribute("difficultyType"));
        race->setDifficulty(node.attributeInt("difficulty"));
        race->setOpponentId(node.attributeInt("opponentId"));
        race->setRewardSoftWinner(node.attributeInt("rewardSoftWinner"));
        race->setRewardHardWinner(node.attributeInt("rewardHardWinner"));
        race->setRewardXPWinner(node.attributeInt("rewardXPWinner"));
        race->setRewardSoftLoser(node.attributeInt("rewardSoftLoser"));
        race->setRewardHardLoser(node.attributeInt("rewardHardLoser"));
        race->setRewardXPLoser(node.attributeInt("rewardXPLoser"));
        race->setTicketCost(node.attributeInt("ticketCost"));
        race->setWin(node.attributeInt("win"));
        race->setLose(node.attributeInt("lose"));
        race->setDraw(node.attributeInt("draw"));
        // The clone keeps changes to this race's opponent away from the opponents model and from
        // other races with the same opponent. An unknown id or a missing model gives null; the
        // race is still stored, with a warning.
        race->setOpponent(_modelPlayers ? _modelPlayers->getPlayerById(race->opponentId(), true) : nullptr);
        if (!race->opponent())
            Log::w("ModelRaces :: createByXML -> race " + std::to_string(race->id()) +
                       " names no known opponent (" + std::to_string(race->opponentId()) +
                       "), it cannot be run",
                   this);
        // The default copy is taken after the last setter, so it carries the counters given in the
        // document, and before the move below, which leaves race empty.
        _racesDefault.push_back(race->cloneAsVORace());
        _races.push_back(std::move(race));
    }
}

std::shared_ptr<VORace> ModelRaces::getRaceById(std::int32_t id, bool isCloned) const
{
    const int index = getRaceIndexById(id);
    if (index < 0)
        return nullptr;
    // Without cloning this is the live record, and changes made to it skip the push refresh and
    // the event that update brings.
    const auto& race = _races[static_cast<std::size_t>(index)];
    return isCloned ? race->cloneAsVORace() : race;
}

int ModelRaces::getRaceIndexById(std::int32_t id) const
{
    for (std::size_t i = 0; i < _races.size(); ++i)
        if (_races[i] && _races[i]->id() == id)
            return static_cast<int>(i);
    return -1;
}

ModelRaces::Races ModelRaces::getClonedRaces() const
{
    Races copies;
    for (const auto& race : _races)
        if (race)
            copies.push_back(race->cloneAsVORace());
    return copies;
}

ModelRaces::Races ModelRaces::getClonedRacesDefault() const
{
    // Copies are handed out because _restoreDefaults puts them into the live list; sharing the
    // defaults would let later play change them.
    Races copies;
    for (const auto& race : _racesDefault)
        copies.push_back(race->cloneAsVORace());
    return copies;
}

// Returns the live records, in list order. The second argument goes to the predicate untouched, so
// getRacesByCond(ifWorld, 2) finds the races of world 2.
ModelRaces::Races ModelRaces::getRacesByCond(const Predicate& fct, const platform::Value& secondArg) const
{
    Races found;
    for (const auto& race : _races)
        if (race && fct(*race, secondArg))
            found.push_back(race);
    return found;
}

ModelRaces::Races ModelRaces::getClonedRacesByCond(const Predicate& fct,
                                                   const platform::Value& secondArg) const
{
    Races found = getRacesByCond(fct, secondArg);
    // Only the pointers in this result list are replaced; the model's own list keeps its records.
    for (auto& race : found)
        race = race->cloneAsVORace();
    return found;
}

bool ModelRaces::ifWorld(const VORace& race, const platform::Value& world)
{
    return race.world() == world.toInt();
}

bool ModelRaces::ifType(const VORace& race, const platform::Value& type)
{
    return race.type() == type.toText();
}

bool ModelRaces::ifDifficultyType(const VORace& race, const platform::Value& difficultyType)
{
    return race.difficultyType() == difficultyType.toText();
}

bool ModelRaces::ifDifficulty(const VORace& race, const platform::Value& difficulty)
{
    return race.difficulty() == difficulty.toInt();
}

void ModelRaces::update(std::shared_ptr<VORace> race)
{
    if (!race) {
        Log::w("ModelRaces :: update -> no race given, nothing changed", this);
        return;
    }
    // The loop does not stop at the first match, so duplicates of an id all end up pointing to the
    // same record. That record is the caller's own object, not a copy. An id that matches nothing
    // changes no race, yet the refresh and the event below still happen.
    for (auto& stored : _races)
        if (stored && stored->id() == race->id())
            stored = race;
    // Runs after the swap because the totals are summed from the live list, and before the event
    // so that listeners find them already refreshed.
    refreshPushProperties();
    // Listeners get a clone, so what they do to it cannot reach the stored race.
    EventRace updated(EventRace::RACE_UPDATED, this, race->cloneAsVORace());
    dispatch(updated);
}

int ModelRaces::getCountUniqueRacesWin() const
{
    int count = 0;
    // Counts races, not victories: a race won five times adds 1.
    for (const auto& race : _races)
        count += race && race->win() > 0 ? 1 : 0;
    return count;
}

int ModelRaces::getCountUniqueRacesRankedWin() const
{
    int count = 0;
    for (const auto& race : _races)
        count += race && race->type() == RacesType::RANKED && race->win() > 0 ? 1 : 0;
    return count;
}

int ModelRaces::getCountUniqueRacesWinByType(std::string_view type, std::string_view difficultyType) const
{
    int count = 0;
    // Both texts must match exactly. An empty difficulty type is no wildcard here, unlike in
    // getCountRacesPlayingByType, and matches only races whose own difficulty type is empty.
    for (const auto& race : _races)
        count += race && race->type() == type && race->difficultyType() == difficultyType && race->win() > 0;
    return count;
}

int ModelRaces::getCountRacesPlaying() const
{
    int count = 0;
    for (const auto& race : _races)
        count += race ? plays(*race) : 0;
    return count;
}

// Sums plays rather than races: one matching race with 2 wins and 1 loss and another with 4 draws
// give 7.
int ModelRaces::getCountRacesPlayingByType(std::string_view type, std::string_view difficultyType) const
{
    int count = 0;
    for (const auto& race : _races)
        if (race && race->type() == type &&
            (difficultyType.empty() || race->difficultyType() == difficultyType))
            count += plays(*race);
    return count;
}

void ModelRaces::setCloudData(const platform::Value& list)
{
    // An entry {id: 7, win: 2, world: 3} is cut down to {id: 7, win: 2}. A counter the entry lacks
    // stays absent instead of being set to 0, and entries that are not objects are dropped.
    platform::Value counters = platform::Value::array();
    for (const auto& entry : list.items()) {
        if (!entry.isObject())
            continue;
        platform::Value kept = platform::Value::object();
        for (const char* key : {"id", "win", "lose", "draw"})
            if (entry.has(key))
                kept.set(key, entry.get(key));
        counters.push(std::move(kept));
    }
    ModelStorage::setCloudData(counters);
}

void ModelRaces::_restoreDefaults()
{
    // The live list gets new objects, so race pointers taken from it earlier no longer belong to
    // the model.
    _races = getClonedRacesDefault();
}

platform::Value ModelRaces::_getHashSQL(const IVOBase& record) const
{
    // The cast is unchecked. It holds because the records this model gives its base are all
    // VORace, and an override that returns another type would break it.
    const auto& race = static_cast<const VORace&>(record);
    return platform::Value::object(
        {{"id", race.id()}, {"win", race.win()}, {"lose", race.lose()}, {"draw", race.draw()}});
}

bool ModelRaces::_canSave(const IVOBase& record) const
{
    const auto& race = static_cast<const VORace&>(record);
    // A race at 0/0/0 is skipped; a single draw is enough to have it written.
    return race.win() > 0 || race.lose() > 0 || race.draw() > 0;
}

void ModelRaces::refreshPushProperties() const
{
    parseSetInteger(ParseList::BRONZE_RACES,
                    getCountRacesPlayingByType(RacesType::RANKED, RacesDifficultiesType::BRONZE));
    parseSetInteger(ParseList::SILVER_RACES,
                    getCountRacesPlayingByType(RacesType::RANKED, RacesDifficultiesType::SILVER));
    parseSetInteger(ParseList::GOLD_RACES,
                    getCountRacesPlayingByType(RacesType::RANKED, RacesDifficultiesType::GOLD));
    // No difficulty type is passed, so free races of every difficulty are summed, while the ranked
    // totals above are split by theirs.
    parseSetInteger(ParseList::FREE_RACES, getCountRacesPlayingByType(RacesType::FREE));
}

} // namespace bramble
