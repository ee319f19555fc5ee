#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the customisation screen's atlas and shows the screen on "screen" with the current
// animal's own record (the screen edits a copy); touch comes back one second later.
class CmdBuildViewCusto : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
