#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Reports the level milestones this device has not reported yet, then shows the level-up
// pop-up with a copy of the player.
class CmdBuildViewLevelUp : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;

private:
    // Phones only: the highest milestone first, each once per device for good.
    void sendTracker();
};

} // namespace bramble
