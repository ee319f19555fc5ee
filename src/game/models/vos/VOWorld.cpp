/*
 * Answers questions about one world by scanning its race and decor lists in list order. The race
 * queries share one type and difficulty test, and the finished and next-race searches then split
 * the matches by win count. Decor and sky colours are both looked up through the scenery tier of a
 * race. Races come back as the stored records, so a caller that changes one changes the world,
 * while the layer query hands out clones.
 */
#include "models/vos/VOWorld.hpp"

#include "consts/RacesDifficultiesType.hpp"
#include "consts/RacesType.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>

namespace bramble {

namespace {

constexpr const char* COMMUN = "commun";

bool matches(const VORace& race, std::string_view type, std::string_view difficulty)
{
    return race.type() == type && race.difficultyType() == difficulty;
}

} // namespace

std::shared_ptr<VOWorld> VOWorld::cloneAsVOWorld() const
{
    auto copy = std::make_shared<VOWorld>(_id);
    // Empty slots are kept as empty, so positions match those of the source.
    for (const auto& race : _races)
        copy->_races.push_back(race ? race->cloneAsVORace() : nullptr);
    // Both worlds point at one map from here on: a later setGradient() on either shows in both.
    copy->_gradients = _gradients;
    return copy;
}

std::string VOWorld::sceneryTier(const VORace& race)
{
    const std::string& difficulty = race.difficultyType();
    if (difficulty == RacesDifficultiesType::EASY)
        return RacesDifficultiesType::BRONZE;
    if (difficulty == RacesDifficultiesType::MEDIUM)
        return RacesDifficultiesType::SILVER;
    if (difficulty == RacesDifficultiesType::HARD)
        return RacesDifficultiesType::GOLD;
    // Ranked tiers pass through unchanged, so a free medium race and a ranked silver one share the
    // same scenery.
    return difficulty;
}

void VOWorld::addRace(std::shared_ptr<VORace> race)
{
    _races.push_back(std::move(race));
}

void VOWorld::addRaceElement(std::shared_ptr<VORaceElement> element)
{
    _raceElements.push_back(std::move(element));
}

VOWorld::Races VOWorld::getRacesByTypeAndDifficulty(std::string_view type, std::string_view difficulty) const
{
    Races found;
    for (const auto& race : _races)
        if (race && matches(*race, type, difficulty))
            found.push_back(race);
    return found;
}

VOWorld::Races VOWorld::getFinishRacesByTypeAndDifficulty(std::string_view type,
                                                          std::string_view difficulty) const
{
    Races found;
    for (const auto& race : _races)
        if (race && matches(*race, type, difficulty) && race->win() > 0)
            found.push_back(race);
    return found;
}

std::shared_ptr<VORace> VOWorld::getNextRaceByTypeAndDifficulty(std::string_view type,
                                                                std::string_view difficulty) const
{
    for (const auto& race : _races)
        if (race && matches(*race, type, difficulty) && race->win() == 0)
            return race;
    return nullptr;
}

std::shared_ptr<VORace> VOWorld::getNextRankedRace() const
{
    // A tier with no unwon race is passed over: with bronze all won and one silver race left, that
    // silver race is returned.
    for (const char* tier :
         {RacesDifficultiesType::BRONZE, RacesDifficultiesType::SILVER, RacesDifficultiesType::GOLD})
        if (auto race = getNextRaceByTypeAndDifficulty(RacesType::RANKED, tier))
            return race;
    return nullptr;
}

std::shared_ptr<VORace> VOWorld::getAleaFreeRaceByDifficulty(std::string_view difficulty) const
{
    Races free = getRacesByTypeAndDifficulty(RacesType::FREE, difficulty);
    // Has to come before the draw: on an empty list, size() - 1 below would wrap round to a huge
    // index.
    if (free.empty())
        return nullptr;
    // Every free race of the difficulty has its chance: a factor of count - 1 would never offer
    // the last one, and with two races always the first.
    const auto count = static_cast<double>(free.size());
    // With three races, a draw of 0.5 gives 1.5, cut to index 1. The cap below would keep a draw
    // of exactly 1 on the last race.
    auto index = static_cast<std::size_t>(platform::random().next() * count);
    return free[std::min(index, free.size() - 1)];
}

VOWorld::RaceElements VOWorld::getRaceElementsByRace(const VORace& race) const
{
    const std::string tier = sceneryTier(race);
    RaceElements found;
    for (const auto& element : _raceElements)
        if (element && (element->raceType() == tier || element->raceType() == COMMUN))
            found.push_back(element);
    return found;
}

VOWorld::RaceElements VOWorld::getClonedRaceElementsByLayer(std::string_view layer, const VORace& race) const
{
    RaceElements found;
    // Null elements are already filtered out by the call, so layer() needs no check.
    for (const auto& element : getRaceElementsByRace(race))
        if (element->layer() == layer)
            found.push_back(element->cloneAsRaceElement());
    return found;
}

VOWorld::Gradient VOWorld::getGradientByRace(const VORace& race) const
{
    // find() rather than [], which would add an entry to the map that clones share.
    auto found = _gradients->find(sceneryTier(race));
    return found != _gradients->end() ? found->second : Gradient{0, 0};
}

void VOWorld::updateRace(std::shared_ptr<VORace> race)
{
    if (!race)
        return;
    for (auto& stored : _races)
        if (stored && stored->id() == race->id()) {
            // The move leaves race null, so the loop has to stop here: another pass would read its
            // id through a null pointer.
            stored = std::move(race);
            return;
        }
}

} // namespace bramble
