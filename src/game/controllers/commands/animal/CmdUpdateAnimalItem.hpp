#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Stores the request's item as it is; nothing is saved.
class CmdUpdateAnimalItem : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
