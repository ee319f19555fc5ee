#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the splash on "high" (the soft reboot's cover); it loads nothing.
class CmdBuildViewSplash : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
