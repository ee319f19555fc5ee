#pragma once

#include "controllers/commands/animal/CmdCustoBase.hpp"

namespace bramble {

// Pays the confirmed new look of an adopted animal, 10 hard currency per changed group, or
// opens the shop when the player has too little.
class CmdBuyCustoAnimal : public CmdCustoBase {
public:
    void execute() override;
};

} // namespace bramble
