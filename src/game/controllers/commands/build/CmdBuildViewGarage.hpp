#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the garage's atlas and shows the garage on "screen" with the player's level and a copy
// of the current animal that lists the catalogue's own item records of it; touch comes back one
// second later.
class CmdBuildViewGarage : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
