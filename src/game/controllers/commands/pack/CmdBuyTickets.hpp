#pragma once

#include "controllers/commands/CmdVantelBase.hpp"

namespace bramble {

// Refills the tickets to the cap for the hard price of the missing ones, or opens the credits
// shop when the player cannot pay it (and then changes nothing).
class CmdBuyTickets : public CmdVantelBase {
public:
    void execute() override;
};

} // namespace bramble
