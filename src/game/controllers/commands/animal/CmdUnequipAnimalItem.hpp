#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Takes the request's item off the current animal.
class CmdUnequipAnimalItem : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
