#pragma once

#include "controllers/commands/build/CmdBuildViewSocialBase.hpp"

#include <string>
#include <vector>

namespace bramble {

// The sponsors screen. On a mobile device it needs the social login first: a save not yet linked
// offers the connect pop-up, a linked one logs in at once. A refusal shows nothing, unless the
// tutorial waits on this condition, which then takes its other branch. A login into another
// account reboots the game. Once shown, the item and animal deliveries due are completed.
// The command lives until the login or the pop-up calls back.
class CmdBuildViewSponsorsheep : public CmdBuildViewSocialBase {
public:
    void execute() override;

    // The screen's atlas and the preview atlases of the worlds that have sponsors: the other
    // worlds' packs are not shipped.
    std::vector<std::string> atlases() const;

protected:
    void buildView() override;

    void onConnectOffered() override;
    void onSocialReady() override;
    void onConnectRefused() override;
    void onLoginCancelled() override;

private:
    void refuse();
    // Moves a tutorial chapter waiting on a condition on; false when none waits.
    bool decideCondition(bool conditionIsOK);
    void loadScreen();
};

} // namespace bramble
