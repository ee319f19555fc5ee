#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Marks the request's animal delivered once its time is over, and saves.
class CmdDeliveryAnimal : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
