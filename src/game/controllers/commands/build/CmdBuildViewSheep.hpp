#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the animals layer on "sheep" with copies of the current animal and of every animal, in
// the mode of the request's record ("all" without one). Nothing to load.
class CmdBuildViewSheep : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
