/*
 * Builds a race record whose outcome is created together with it, before the screen gets it.
 */
#include "controllers/commands/build/datas/DataBuilderRace.hpp"

#include <utility>

namespace bramble {

std::shared_ptr<DataBuilderRace> DataBuilderRace::decided(std::shared_ptr<VORace> race,
                                                          std::shared_ptr<VOWorld> world,
                                                          std::shared_ptr<VOPlayer> racer)
{
    auto data = std::make_shared<DataBuilderRace>();
    // Reads race before it is moved from below; swapping the two would lose the opponent and
    // difficulty. Without a race, they become null and 0.
    data->raceResult = std::make_shared<VORaceResult>(std::move(racer), race ? race->opponent() : nullptr,
                                                      race ? race->difficulty() : 0);
    data->race = std::move(race);
    data->world = std::move(world);
    return data;
}

} // namespace bramble
