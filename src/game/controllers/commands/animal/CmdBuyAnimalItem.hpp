#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

namespace bramble {

// Buys the request's item: outright with hard currency, for a timed delivery with soft, or ends
// its running delivery for hard currency; the animals' item lists follow.
class CmdBuyAnimalItem : public CmdShopBase {
public:
    void execute() override;
};

} // namespace bramble
