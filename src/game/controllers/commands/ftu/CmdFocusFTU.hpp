#pragma once

#include "controllers/commands/ftu/CmdFTUBase.hpp"

#include <string>

namespace bramble {

// Finds the button a focus action names on its live screen and hands it to the overlay, which
// lifts it. Nothing found sends nothing: the overlay keeps waiting.
class CmdFocusFTU : public CmdFTUBase {
public:
    void execute() override;

    // The screen class a focus action's buttonView names, and whether that screen hands out
    // buttons at all; no class for any other name.
    struct Owner {
        std::string clazz;
        bool handsOut = false;
    };
    static Owner ownerOf(const std::string& buttonView);
};

} // namespace bramble
