#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step: the base atlases every screen draws from ("hud", "popupBase", "buttons"). A
// pack that does not load is skipped with a warning and the chain goes on.
class CmdLoadTexturesBase : public platform::mvc::Command {
public:
    void execute() override;
};

} // namespace bramble
