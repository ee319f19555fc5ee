#pragma once

#include "controllers/commands/build/CmdBuildViewSocialBase.hpp"

namespace bramble {

// The ask-for-tickets pop-up. On a mobile device it needs the social login first: a save not yet
// linked offers the connect pop-up, a linked one logs in at once; a refusal or a cancel gives
// touch back and shows nothing. The desktop offers two made-up friends without any login.
// The command lives until the login or the pop-up calls back.
class CmdBuildViewAskTickets : public CmdBuildViewSocialBase {
public:
    void execute() override;

protected:
    void buildView() override;

    void onSocialReady() override;
    void onConnectRefused() override;
    void onLoginCancelled() override;
};

} // namespace bramble
