#pragma once

#include "controllers/commands/ftu/CmdFTUBase.hpp"

#include <string>

namespace bramble {

// The tutorial's scripted race: the script's race against the script's racer, whose animal the
// result podium shows. It spends no ticket, reports no launch and saves nothing itself.
class CmdFakeRace : public CmdFTUBase {
public:
    void execute() override;

private:
    // Without a race to run the waiting screen goes and the chapter moves on, so the player is
    // not left behind it.
    void skip(const std::shared_ptr<VOFTU>& chapter, const std::string& why);
};

} // namespace bramble
