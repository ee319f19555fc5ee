#pragma once

#include "controllers/commands/animal/CmdCustoBase.hpp"

namespace bramble {

// Validates the customisation screen's preview: a first adoption takes the look for free, an
// unchanged look goes home, a changed one asks for the confirmation pop-up with its price.
class CmdConfirmCustoAnimal : public CmdCustoBase {
public:
    void execute() override;
};

} // namespace bramble
