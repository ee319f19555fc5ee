#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// In the background: the mixer goes silent and the loop drops to one frame a second.
class CmdDeactivate : public CmdVantelBase, public IPackaged {
public:
    static constexpr double BACKGROUND_FRAME_RATE = 1;

    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.application"; }
};

} // namespace bramble
