#pragma once

#include "controllers/commands/inbox/CmdInboxBase.hpp"

namespace bramble {

// Accepts requests of the inbox: deletes each from the cloud, highest position first so that no
// deletion moves a message still to be deleted; a gift from a known friend gives a ticket within
// the cap, an ask from a known friend is answered with a gift. Then sends the gifts, or reads
// the inbox again.
class CmdDeleteInbox : public CmdInboxBase {
public:
    void execute() override;

private:
    void deleteNext();
    void accepted(const VOInboxRequest& request);
    void grantTicket();

    RequestList _requests;
    RequestList _replies;
};

} // namespace bramble
