#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Fills the unlock pop-up's record with the friends who may still help and shows it on "popup";
// with fewer of them than the sponsor needs, offers to invite friends instead.
class CmdBuildViewUnlockSponsor : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;

private:
    void askForInvitation();
};

} // namespace bramble
