#pragma once

#include "controllers/commands/inbox/CmdInboxBase.hpp"

namespace bramble {

// The header's silent look at the inbox: never a login, never a pop-up. A phone reads only with a
// network, a linked save and an active social login; the desktop build never reads.
class CmdCheckInbox : public CmdInboxBase {
public:
    void execute() override;
};

} // namespace bramble
