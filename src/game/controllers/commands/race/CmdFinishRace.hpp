#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// Ends the race just replayed: counts its outcome, pays the rewards and experience (a level
// gained pays on top), restarts the ticket refill, reports it, saves and asks for the result
// screen.
class CmdFinishRace : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.race"; }
};

} // namespace bramble
