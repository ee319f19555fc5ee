#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// Back in the foreground: the sound and the frame rate return. The volume is the mixer's own,
// on top of the channels, so a channel the player muted stays muted.
class CmdActivate : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.application"; }
};

} // namespace bramble
