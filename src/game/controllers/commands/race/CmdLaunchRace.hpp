#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// Starts the race the event carries: spends its tickets, decides the whole race against its
// opponent, saves and asks for the race screen, which gives touch back. Too few tickets opens
// the tickets pop-up instead and spends nothing.
class CmdLaunchRace : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.race"; }
};

} // namespace bramble
