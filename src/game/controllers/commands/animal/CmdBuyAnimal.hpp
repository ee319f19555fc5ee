#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Buys the request's animal (the current one when it carries none): outright with hard currency,
// for a timed delivery with soft, or ends its running delivery for hard currency.
class CmdBuyAnimal : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
