/*
 * Sends a batch of ticket requests in stages, each started by the callback of the one before.
 * After the login, openDialog puts all recipients into one social request; its answer posts the
 * story and starts sendNext, which empties the list message by message. The stages share
 * _requests, and sendNext consumes it, so whatever needs the whole list has to run earlier.
 */
#include "controllers/commands/inbox/CmdSetInbox.hpp"

#include "config/ConfigCloud.hpp"
#include "config/ConfigFacebook.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/inbox/InboxMessages.hpp"
#include "controllers/events/EventSocial.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/text/Translations.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"

namespace bramble {

namespace {
// The ticket story's picture; the open-graph vocabulary names it PICTURE_ASK_FOR_TICKET and
// PICTURE_SEND_TICKET.
constexpr const char* TICKET_PICTURE = "OG_AskandSend_Ticket.png";
} // namespace

void CmdSetInbox::execute()
{
    CmdInboxBase::execute();
    // The command keeps its own list, because sendNext removes entries from it; empty places are
    // already filtered out.
    _requests = givenRequests();
    if (_requests.empty())
        return;
    // A session already logged in still goes through login(), which lets the dialog open only for
    // the save's own account; otherwise the connect prompt comes first.
    if (injector().getInstance<ModelFacebook>()->isLogged())
        login([this] { openDialog(); });
    else
        askConnect([this] { openDialog(); });
}

void CmdSetInbox::openDialog()
{
    // The first request decides the kind for the whole batch, so a batch should hold one kind
    // only. The two parts are joined to match the InboxKinds constants: "askfor" and "ticket" give
    // "askforticket".
    const std::string action = _requests.front()->toActionType();
    const std::string kind = action + _requests.front()->toObjectType();
    const bool ask = kind == InboxKinds::ASK_FOR_TICKET;
    if (!ask && kind != InboxKinds::SEND_TICKET) {
        Log::w("Warning : CmdSetInbox -> requests of the kind \"" + kind + "\" are not sent", this);
        return;
    }

    // Walks the list backwards, the same order in which sendNext takes it: friends 1, 2, 3 become
    // "3,2,1". The comma is added only once the text holds an id, so a single friend gives no
    // separator.
    std::string to;
    for (auto it = _requests.rbegin(); it != _requests.rend(); ++it)
        to += (to.empty() ? "" : ",") + (*it)->toFbuid();
    auto invite = std::make_shared<VOFacebookInvite>();
    invite->setTo(to);
    invite->setAction_type(action);
    invite->setObject_type(std::string(InboxKinds::OBJECT_TICKET));
    invite->setObject_id(ConfigFacebook::OBJECT_ID());
    invite->setMessage(platform::text::Translations::translate(
        ask ? TextKeys::REQUEST_STRUCTURED_ASK_TICKETS : TextKeys::REQUEST_STRUCTURED_SEND_TICKETS));

    // The count is taken while the list is still full, and before the dialog is answered, so it
    // tells how many friends were asked, not how many were reached.
    TrackerManager::getInstance().trackInsightsEID(
        ask ? InsightEvents::ASK_FRIEND_TICKETS : InsightEvents::SEND_FRIEND_TICKETS,
        platform::Value::object({{"value", static_cast<int>(_requests.size())}}));

    // The story goes once the dialog has answered: on a phone it may ask for the publishing
    // permission, and the social model keeps the callbacks of one request at a time.
    injector().getInstance<ModelFacebook>()->invite(invite, [this, alive = keepAlive(), action, ask] {
        // The story is dispatched before the cloud messages start and does not wait for them;
        // action and ask were captured by value, as openDialog has long returned.
        shareStory(action, ask);
        sendNext();
    });
}

void CmdSetInbox::shareStory(const std::string& action, bool ask)
{
    using platform::text::Translations;
    auto share = std::make_shared<VOFacebookShare>(false);
    share->setAction_type(action);
    // The story names its object by the plain kind "ticket", where the request dialog above takes
    // the configured OBJECT_ID.
    share->setObject_id(std::string(InboxKinds::OBJECT_TICKET));
    share->setTitle(Translations::translate(ask ? TextKeys::OG_IMPLICIT_TICKET_ASK_TITLE
                                                : TextKeys::OG_IMPLICIT_TICKET_SEND_TITLE));
    share->setDescription(Translations::translate(ask ? TextKeys::OG_IMPLICIT_TICKET_ASK_DESCRIPTION
                                                      : TextKeys::OG_IMPLICIT_TICKET_SEND_DESCRIPTION));
    share->setPictureUrl(std::string(TICKET_PICTURE));
    share->setLink(ConfigFacebook::SHARE_LINK());
    auto social = std::make_shared<VOSocial>();
    social->setFacebookShare(std::move(share));
    EventSocial post(EventSocial::CMD_SHARE, this, std::move(social));
    dispatch(post);
}

void CmdSetInbox::sendNext()
{
    // Reached once the last message has been stored or the last friend skipped; the silent read
    // then brings the inbox up to date.
    if (_requests.empty()) {
        refresh();
        return;
    }
    // Taken off the list before anything is sent, so each request is handled once and the next
    // call finds the one before it.
    auto request = std::move(_requests.back());
    _requests.pop_back();
    auto recipient = injector().getInstance<ModelFriends>()->getFriendByFbuid(request->toFbuid());
    if (!recipient || recipient->aid().empty()) {
        // Not playing yet: the social network's request is all that friend gets.
        sendNext();
        return;
    }
    const auto& user = injector().getInstance<ModelUser>()->user();
    const std::string message =
        inboxMessage(user ? user->aid() : std::string(), request->toActionType() + request->toObjectType(),
                     ConfigCloud::APPID());
    // The friend's cloud id names the inbox written to, while the message carries the player's own
    // id as sender. The next message starts only after this one has succeeded.
    injector().getInstance<ModelCloud>()->setInbox(
        recipient->aid(), message, [this, alive = keepAlive()] { sendNext(); },
        [this, alive = keepAlive()] {
            Log::w("Warning : CmdSetInbox -> a message could not be sent; the friends left get none", this);
        });
}

} // namespace bramble
