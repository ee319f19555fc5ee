#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Stores the request's animal as it is; nothing is saved.
class CmdUpdateAnimal : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
