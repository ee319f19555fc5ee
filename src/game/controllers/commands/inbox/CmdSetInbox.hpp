#pragma once

#include "controllers/commands/inbox/CmdInboxBase.hpp"

#include <string>

namespace bramble {

// Sends ticket asks or gifts to friends: one request dialog of the social network for all of
// them, an implicit story, then one cloud inbox message per friend, last of the list first, and
// a silent read of the inbox at the end.
class CmdSetInbox : public CmdInboxBase {
public:
    void execute() override;

private:
    void openDialog();
    void shareStory(const std::string& action, bool ask);
    void sendNext();

    RequestList _requests;
};

} // namespace bramble
