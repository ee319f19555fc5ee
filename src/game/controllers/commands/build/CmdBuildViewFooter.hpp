#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the footer's atlas and shows the footer on its layer with a copy of the current animal.
class CmdBuildViewFooter : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
