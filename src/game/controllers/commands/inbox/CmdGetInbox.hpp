#pragma once

#include "controllers/commands/inbox/CmdInboxBase.hpp"

namespace bramble {

// Reads the inbox for the player: on a phone after the social login (and the connect prompt
// when the save is not linked), on the web after the login; the desktop build lists test asks.
// Opens the inbox pop-up with the list, or reports it silently.
class CmdGetInbox : public CmdInboxBase {
public:
    static constexpr int DESKTOP_TEST_REQUESTS = 10;

    void execute() override;

private:
    void readAndReport();
    static RequestList desktopRequests();

    bool _showInbox = false;
};

} // namespace bramble
