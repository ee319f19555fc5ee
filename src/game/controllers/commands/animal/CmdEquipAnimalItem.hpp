#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Puts an owned item of the current animal on, taking off the one its group wore.
class CmdEquipAnimalItem : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
