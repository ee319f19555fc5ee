#include "controllers/commands/inbox/CmdDeleteInbox.hpp"

#include "controllers/commands/inbox/InboxMessages.hpp"
#include "controllers/events/EventApplication.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"

#include <algorithm>

namespace bramble {

void CmdDeleteInbox::execute()
{
    CmdInboxBase::execute();
    _requests = givenRequests();
    // Taken from the back: the lowest position last.
    std::stable_sort(_requests.begin(), _requests.end(),
                     [](const auto& a, const auto& b) { return a->index() < b->index(); });
    deleteNext();
}

void CmdDeleteInbox::deleteNext()
{
    if (_requests.empty()) {
        if (_replies.empty()) {
            refresh();
            return;
        }
        EventInbox send(EventInbox::CMD_SET_INBOX, this, std::move(_replies));
        dispatch(send);
        return;
    }
    auto request = std::move(_requests.back());
    _requests.pop_back();
    injector().getInstance<ModelCloud>()->deleteInbox(
        request->index(),
        [this, alive = keepAlive(), request] {
            accepted(*request);
            deleteNext();
        },
        // Left in the inbox: it shows up again at the next read.
        [this, alive = keepAlive()] { deleteNext(); }, request->appid());
}

void CmdDeleteInbox::accepted(const VOInboxRequest& request)
{
    const bool ask = request.type() == InboxKinds::ASK_FOR_TICKET;
    if (!ask && request.type() != InboxKinds::SEND_TICKET)
        return;
    // Asked again of the friends list: only a friend who still plays there gets a ticket back
    // or gives one.
    auto sender = request.from() ? knownSender(*injector().getInstance<ModelFriends>(), request.from()->aid())
                                 : nullptr;
    if (!sender)
        return;
    if (!ask) {
        grantTicket();
        return;
    }
    auto reply = std::make_shared<VOInboxRequest>();
    reply->setFrom(sender);
    reply->setToFbuid(request.from()->fbuid());
    reply->setToActionType(InboxKinds::ACTION_SEND);
    reply->setToObjectType(InboxKinds::OBJECT_TICKET);
    _replies.push_back(std::move(reply));
}

void CmdDeleteInbox::grantTicket()
{
    auto modelUser = injector().getInstance<ModelUser>();
    auto user = modelUser->getClonedUser();
    if (!user || user->ticketsCount() >= user->maxTickets())
        return;
    user->setTicketsCount(user->ticketsCount() + 1);
    modelUser->update(user, false);
    // The message is gone from the cloud: the ticket has to reach the disk now, or a stop would
    // lose it.
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
}

} // namespace bramble
