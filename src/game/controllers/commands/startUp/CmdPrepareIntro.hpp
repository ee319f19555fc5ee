#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step of the intro branch: reports that loading has finished and asks for the intro
// screen on "high", whose build command also takes the splash away.
class CmdPrepareIntro : public platform::mvc::Command {
public:
    void execute() override;
};

} // namespace bramble
