#pragma once

#include "controllers/commands/ftu/CmdFTUBase.hpp"

namespace bramble {

// Opens the screen a redirect action names (only the home screen is one) and moves the chapter
// on, whether a screen opened or not.
class CmdRedirectFTU : public CmdFTUBase {
public:
    void execute() override;
};

} // namespace bramble
