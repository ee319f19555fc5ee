#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the result screen's atlas, asks for the animals layer on its podium, then shows the
// result screen with the finished race and takes the waiting overlay away.
class CmdBuildViewRaceResult : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
