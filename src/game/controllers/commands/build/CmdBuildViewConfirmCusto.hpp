#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the customisation's confirmation pop-up on "popup" once its atlas is loaded, with the
// stored current animal beside the new look so that the pop-up can price the change.
class CmdBuildViewConfirmCusto : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
