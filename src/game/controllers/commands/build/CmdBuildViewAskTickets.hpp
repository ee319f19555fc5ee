#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// The ask-for-tickets pop-up. On a mobile device it needs the social login first: a save not yet
// linked offers the connect pop-up, a linked one logs in at once; a refusal or a cancel gives
// touch back and shows nothing. The desktop offers two made-up friends without any login.
// The command lives until the login or the pop-up calls back.
class CmdBuildViewAskTickets : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;

private:
    void askConnect();
    void login();
    void onLogin(bool ownAccount);
    void onCancel();

    bool _offered = false;
};

} // namespace bramble
