#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the warning pop-up with the request's record on "popupHigh", above every screen. Its
// frame's atlas is there from start-up, so nothing is loaded.
class CmdBuildViewError : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
