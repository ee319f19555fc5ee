#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the map's atlases, shows the map with current win counters, then completes at most one
// elapsed item delivery and one elapsed animal delivery.
class CmdBuildViewMaps : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
