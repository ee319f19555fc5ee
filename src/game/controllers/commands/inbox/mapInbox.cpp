/*
 * Binds each inbox event type to the command that handles it, with EventInbox as the event class
 * the commands read back. The CMD_GET_INBOX row also serves the silent read that refresh() asks
 * for.
 */
#include "controllers/commands/inbox/mapInbox.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/inbox/CmdCheckInbox.hpp"
#include "controllers/commands/inbox/CmdDeleteInbox.hpp"
#include "controllers/commands/inbox/CmdGetInbox.hpp"
#include "controllers/commands/inbox/CmdSetInbox.hpp"
#include "controllers/events/EventInbox.hpp"

namespace bramble {

void mapInbox(Wiring& wiring)
{
    wiring.command<CmdGetInbox, EventInbox>(EventInbox::CMD_GET_INBOX);
    wiring.command<CmdCheckInbox, EventInbox>(EventInbox::CMD_CHECK_INBOX);
    wiring.command<CmdSetInbox, EventInbox>(EventInbox::CMD_SET_INBOX);
    wiring.command<CmdDeleteInbox, EventInbox>(EventInbox::CMD_DELETE_INBOX);
}

} // namespace bramble
