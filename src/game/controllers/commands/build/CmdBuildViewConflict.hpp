#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the save-conflict pop-up with the request's record on "popupHigh", once its atlas is loaded.
class CmdBuildViewConflict : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
