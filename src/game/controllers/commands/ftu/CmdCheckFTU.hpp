#pragma once

#include "controllers/commands/ftu/CmdFTUBase.hpp"

namespace bramble {

// Decides from the tutorial model what the overlay needs: to be built, a new chapter, or, once
// every chapter is finished, to go, which ends the tutorial for good.
class CmdCheckFTU : public CmdFTUBase {
public:
    void execute() override;
};

} // namespace bramble
