#pragma once

#include "controllers/commands/ftu/CmdFTUBase.hpp"

namespace bramble {

// Closes a chapter: marks it finished and saves the whole game at once, then checks, which
// starts the next chapter or ends the tutorial.
class CmdSaveFTU : public CmdFTUBase {
public:
    void execute() override;
};

} // namespace bramble
