#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the header's atlas, shows the bar on the hud layer with the player and whether the
// free-gems video may be offered, and asks the inbox whether requests wait.
class CmdBuildViewHeader : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
