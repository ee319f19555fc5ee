#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "controllers/events/EventInbox.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// What the inbox commands share: reading the inboxes of every build, the social login with its
// connect prompt, and the answers they send.
class CmdInboxBase : public CmdVantelBase {
protected:
    using RequestList = EventInbox::RequestList;
    using Continue = std::function<void()>;

    // The requests the event carries, without empty places; none when it carries none.
    RequestList givenRequests() const;

    // Reads the inbox of each application id of the environment, one after the other, and hands
    // over what the known friends sent. A failed read gives nothing and the next id is read.
    void readInbox(std::function<void(RequestList)> onRead);

    // The social login; next() once it has finished for the save's own account. A cancel or a
    // failure ends the command: the login chain shows its own dialogs.
    void login(Continue next);
    // The connect prompt; its connect button starts the login, its close button ends the command.
    void askConnect(Continue next);

    // The list read, to the inbox pop-up or as the inbox's new state.
    void report(RequestList requests, bool showInbox);
    // A silent read again, after requests were sent or accepted.
    void refresh();

private:
    void readNext();

    std::vector<std::string> _appids;
    std::size_t _appidIndex = 0;
    RequestList _read;
    std::function<void(RequestList)> _onRead;
};

} // namespace bramble
