#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// A build that needs the social login first on a mobile device; the web and desktop builds go on
// at once. A save not yet linked offers the connect pop-up, a linked one logs in at once. The
// player's own account goes on; a login into another account reboots the game, whose models now
// hold that account's data. The command lives until the login or the pop-up calls back.
class CmdBuildViewSocialBase : public CmdBuildViewBase {
protected:
    // Touch stays locked until a hook gives it back or the screen shows.
    void loginFirst();
    // Whether this run offered the connect pop-up (its outcome is then tracked).
    bool offered() const { return _offered; }

    virtual void onSocialReady() = 0;
    // The connect pop-up's close button.
    virtual void onConnectRefused() = 0;
    // A login the player cancelled; the refusal is already tracked.
    virtual void onLoginCancelled() = 0;
    virtual void onConnectOffered() {}

private:
    void login();
    void onLogin(bool ownAccount);

    bool _offered = false;
};

} // namespace bramble
