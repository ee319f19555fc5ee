/*
 * Checks that there is an invitation, picks the login route for the running build and sends once
 * that route calls back.
 */
#include "controllers/commands/social/CmdInvite.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/ModelFacebook.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOSocial.hpp"

namespace bramble {

void CmdInvite::execute()
{
    CmdSocialBase::execute();
    Log::i("execute", this);
    auto record = social();
    // Kept in a field because invite() runs later, from the login's callback.
    _invite = record ? record->facebookInvite() : nullptr;
    if (!_invite) {
        Log::w("Warning : CmdInvite -> no invitation to send", this);
        return;
    }
    const Build running = build();
    if (running == Build::Desktop)
        return;
    // The web build's chain runs only its cloud steps; a phone's reads the account again.
    if (running == Build::Web || facebook()->isLogged())
        loginThen([this] { invite(); });
    else
        askConnectThen([this] { invite(); });
}

void CmdInvite::invite()
{
    // The captured handle keeps the command alive until the model calls back; that callback only
    // logs.
    facebook()->invite(_invite, [this, alive = keepAlive()] { Log::i("the invitation is sent", this); });
}

} // namespace bramble
