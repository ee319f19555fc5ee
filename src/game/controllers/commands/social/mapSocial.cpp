#include "controllers/commands/social/mapSocial.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/build/CmdBuildViewInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "views/components/ViewInbox.hpp"
#include "views/mediators/MediatorInbox.hpp"

namespace bramble {

void mapSocial(Wiring& wiring)
{
    wiring.singleton<ModelFriends>();
    wiring.singleton<ModelFacebook>();

    // The inbox pop-up.
    wiring.view<ViewInbox, MediatorInbox>();
    wiring.command<CmdBuildViewInbox, EventUI>(EventUI::CMD_BUILD_INBOX);
}

} // namespace bramble
