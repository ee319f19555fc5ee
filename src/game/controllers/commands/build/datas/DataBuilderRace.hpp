#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOPlayer.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOWorld.hpp"

#include <memory>

namespace bramble {

// What the race screen replays: the race, its world and the outcome decided at launch.
class DataBuilderRace : public IDataBuilder {
public:
    // The race in its world, decided at once between the racer and the race's opponent with the
    // race's difficulty.
    static std::shared_ptr<DataBuilderRace> decided(std::shared_ptr<VORace> race, std::shared_ptr<VOWorld> world,
                                                    std::shared_ptr<VOPlayer> racer);

    std::shared_ptr<VORace> race;
    std::shared_ptr<VOWorld> world;
    std::shared_ptr<VORaceResult> raceResult;
};

} // namespace bramble
