#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step: fills the catalogue models from the loaded data files, in the order their
// dependencies need, and makes the player record. A data file that did not load is logged and
// its model stays empty; the step always hands on.
class CmdFillModels : public platform::mvc::Command {
public:
    void execute() override;
};

} // namespace bramble
