#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOUser.hpp"
#include "models/vos/VOWorld.hpp"

#include <memory>

namespace bramble {

// What the result screen shows: the race with its new counter, the outcome, its world and the
// player after the rewards.
class DataBuilderRaceResult : public IDataBuilder {
public:
    std::shared_ptr<VORace> race;
    std::shared_ptr<VORaceResult> raceResult;
    std::shared_ptr<VOWorld> world;
    std::shared_ptr<VOUser> user;
};

} // namespace bramble
