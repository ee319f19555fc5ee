#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/ftu/VOFTU.hpp"

#include <memory>

namespace bramble {

// What other features read while the tutorial runs. In memory only: an interrupted chapter is
// played again from its start.
class FTUStates {
public:
    FTUStates() = delete;

    // True while a tutorial action is running; a save request then writes nothing.
    static inline bool FTU = false;
    // The racer's animal of the scripted race, until the animals layer has shown it on the podium.
    static inline std::shared_ptr<VOAnimal> FTU_ANIMAL;
    // The chapter waiting for a condition that another feature decides.
    static inline std::shared_ptr<VOFTU> FTU_CONDITION;

    // All three back to their start values (end of the tutorial, tests).
    static void reset()
    {
        FTU = false;
        FTU_ANIMAL = nullptr;
        FTU_CONDITION = nullptr;
    }
};

} // namespace bramble
