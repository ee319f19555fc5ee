#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Marks the request's item delivered once its time is over, and saves.
class CmdDeliveryAnimalItem : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
