/*
 * Wires the social features: the two shared models, the inbox and connect pop-ups, and the
 * commands run by EventSocial. The connect and share rows serve requests that askSocialConnect and
 * CmdUnlockSponsor dispatch.
 */
#include "controllers/commands/social/mapSocial.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewInbox.hpp"
#include "controllers/commands/build/CmdBuildViewPushConnect.hpp"
#include "controllers/commands/social/CmdInvite.hpp"
#include "controllers/commands/social/CmdShare.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "views/components/ViewInbox.hpp"
#include "views/components/ViewPushConnect.hpp"
#include "views/mediators/MediatorInbox.hpp"
#include "views/mediators/MediatorPushConnect.hpp"

namespace bramble {

void mapSocial(Wiring& wiring)
{
    // Singletons, because commands look these models up afresh through the injector and must find
    // the same records, such as the helpers CmdUnlockSponsor marks.
    wiring.singleton<ModelFriends>();
    wiring.singleton<ModelFacebook>();

    // The inbox pop-up.
    wiring.view<ViewInbox, MediatorInbox>();
    wiring.command<CmdBuildViewInbox, EventUI>(EventUI::CMD_BUILD_INBOX);
    // The connect pop-up, stories and invitations.
    wiring.view<ViewPushConnect, MediatorPushConnect>();
    // The event askSocialConnect sends; it must stay paired with the ViewPushConnect row above.
    wiring.command<CmdBuildViewPushConnect, EventUI>(EventUI::CMD_BUILD_PUSH_CONNECT);
    wiring.command<CmdShare, EventSocial>(EventSocial::CMD_SHARE);
    wiring.command<CmdInvite, EventSocial>(EventSocial::CMD_INVITE);
}

} // namespace bramble
