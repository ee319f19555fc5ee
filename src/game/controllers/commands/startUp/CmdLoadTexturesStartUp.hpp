#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step of the loading branch: the atlases of the first screens ("ftu", "homeScreen",
// "background", "header"). A pack that does not load is skipped with a warning and the branch
// goes on to the animals.
class CmdLoadTexturesStartUp : public platform::mvc::Command {
public:
    void execute() override;
};

} // namespace bramble
