/*
 * Checks the inbox from the text of one message up to the commands that read, send, accept and
 * delete requests. The first tests call the message builder and the answer reader directly; the
 * others dispatch an EventInbox with send() and then answer the recorded cloud calls, logins and
 * dialogs, so a test decides when each waiting step ends and how. A listener on the bus keeps what
 * the commands send in turn, sorted into lines, lists, replies, saves, prompt and story. These
 * stay filled until cleared, so tests with several rows empty the ones they compare before each
 * row.
 */
#include "controllers/commands/inbox/CmdCheckInbox.hpp"
#include "controllers/commands/inbox/CmdDeleteInbox.hpp"
#include "controllers/commands/inbox/CmdGetInbox.hpp"
#include "controllers/commands/inbox/CmdSetInbox.hpp"
#include "controllers/commands/inbox/InboxMessages.hpp"

#include "config/ConfigCloud.hpp"
#include "config/ConfigFacebook.hpp"
#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventSocial.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "support/FakeFacebook.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/GameState.hpp"
#include "support/MoFile.hpp"
#include "support/RecordingCloudService.hpp"
#include "support/models/CloudGateway.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using testing_support::DeviceCase;
using testing_support::FakeNetworkInfo;
using testing_support::RecordingCloudService;
using RequestList = EventInbox::RequestList;

// An empty aid marks a friend who does not play; such a friend can be asked in the dialog but gets
// no inbox message.
std::shared_ptr<VOFriend> makeFriend(const std::string& fbuid, const std::string& aid)
{
    auto vo = std::make_shared<VOFriend>();
    vo->setFbuid(fbuid);
    vo->setAid(aid);
    vo->setFName("F" + fbuid);
    return vo;
}

// Four friends who play (cloud ids 2001 to 2004), one who does not, and the farmer.
class InboxFriends : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The farmer is in the list like any friend, so an entry with an empty sender has someone
        // it could wrongly be matched to.
        friends.setFriends({friends.farmer(), makeFriend("1001", "2001"), makeFriend("1002", "2002"),
                            makeFriend("1003", "2003"), makeFriend("1004", "2004"), makeFriend("1005", "")});
    }
    ModelFriends friends;
};

// The first expectation fixes the exact text, blanks included. The rows then go through the parser
// and back: quotes, backslashes and control characters in the sender or app id must return
// unchanged. In the second row a quote left bare would end the sender early and turn the rest into
// a field of its own.
TEST(InboxMessage, IsLaidOutWithOneBlankAfterEachCommaAndEscapesWhatCouldBreakIt)
{
    EXPECT_EQ(inboxMessage("5001", "askforticket", "184"),
              R"({"from":"5001", "type":"askforticket", "value":"1", "appid":"184"})");

    struct Row {
        std::string from, type, appid;
    };
    const Row rows[] = {{R"(50"01)", "sendticket", "184"},
                        {R"(a\", "type":"sendsponsor)", "askforticket", "1\\84"},
                        {"line\nbreak\ttab\x01", "sendticket", "180"}};
    for (const Row& row : rows) {
        const std::string text = inboxMessage(row.from, row.type, row.appid);
        SCOPED_TRACE(text);
        auto parsed = platform::parseJson(text);
        ASSERT_TRUE(parsed) << "still one JSON object";
        const Value& message = parsed.value();
        EXPECT_EQ(message.size(), 4u);
        EXPECT_EQ(message["from"].asString(), row.from);
        EXPECT_EQ(message["type"].asString(), row.type);
        EXPECT_EQ(message["value"].asString(), "1");
        EXPECT_EQ(message["appid"].asString(), row.appid);
    }
}

// Nine entries go in and four come out. Each kept one has its place in the answer as index, not
// its place in the filtered list: 0, 2, 3 and 7. A later deletion names the entry by that number,
// so renumbering would delete someone else's message.
TEST_F(InboxFriends, AnAnswerKeepsThePositionsOfEveryEntryAndTakesOnlyKnownSenders)
{
    const Value answer = Value::array({
        Value::object({{"from", "2001"}, {"type", "askforticket"}, {"value", "1"}, {"appid", "184"}}),
        Value::object({{"from", "9999"}, {"type", "sendticket"}}),        // not a friend
        Value::object({{"from", 2002}, {"type", "sendticket"}}),          // id as a number
        Value::object({{"from", "2003"}, {"type", "askforsponsorship"}}), // another kind stays
        Value::object({{"from", "2004"}}),                                // no type
        Value::object({{"from", nullptr}, {"type", "sendticket"}}),       // null sender
        Value::object({{"from", ""}, {"type", "sendticket"}}),            // no one: not the farmer
        Value::object({{"from", "2001"}, {"type", "sendticket"}, {"appid", "179"}}),
        Value("not an entry"),
    });
    const RequestList read = readInboxAnswer(answer, "184", friends);

    struct Expected {
        int index;
        const char* type;
        const char* aid;
    };
    // The second row has its sender as a number in the answer and must still be matched with the
    // friend whose id is the text "2002".
    const Expected expected[] = {{0, "askforticket", "2001"},
                                 {2, "sendticket", "2002"},
                                 {3, "askforsponsorship", "2003"},
                                 {7, "sendticket", "2001"}};
    ASSERT_EQ(read.size(), std::size(expected));
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->index(), expected[i].index);
        EXPECT_EQ(read[i]->type(), expected[i].type);
        ASSERT_TRUE(read[i]->from());
        EXPECT_EQ(read[i]->from()->aid(), expected[i].aid);
        // The deletion goes to the inbox where the position counts, whatever the message names.
        EXPECT_EQ(read[i]->appid(), "184");
    }
    EXPECT_NE(read[0]->from(), friends.getFriendByAid("2001")) << "a copy of the friend";

    // Anything but an array counts as an empty inbox: null, a single entry outside an array, the
    // text of an array and a number.
    for (const Value& odd : {Value(nullptr), Value::object({{"from", "2001"}}), Value("[]"), Value(3)})
        EXPECT_TRUE(readInboxAnswer(odd, "184", friends).empty()) << platform::toJson(odd);
}

// The four commands on a context of their own: the player, the friends, a cloud client that the
// test answers, and the social login as a fake.
class InboxCommandsTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        ConfigFacebook::reset();
        // Linux is the desktop case, in which reading the inbox makes no cloud call, so tests
        // about reads choose another device first.
        useDevice(DeviceCase::Linux);
        injector->mapValue<ISQLStorage>(std::make_shared<SQLStorageFake>());
        testing_support::GameState::mapModels(*injector);
        testing_support::mapCloudGateway(*injector, cloud);
        // Mapped after mapModels, so that a request for ModelFacebook gives the fake. As it is a
        // singleton, the object fetched on the next line is the one the commands use, and the
        // static cast is valid because of this mapping.
        injector->mapSingletonOf<ModelFacebook, FakeFacebook>();
        facebook = std::static_pointer_cast<FakeFacebook>(injector->getInstance<ModelFacebook>());
        users = injector->getInstance<ModelUser>();
        users->create();
        users->user()->setAid("5001");
        modelSave = injector->getInstance<ModelSave>();
        // REMOTE with a logged-in player is the linked state in which a phone needs no connect
        // prompt. Rows that want the prompt change one of the two.
        modelSave->saveType = SaveTypes::REMOTE;
        friends = injector->getInstance<ModelFriends>();
        friends->setFriends({friends->farmer(), makeFriend("1001", "2001"), makeFriend("1002", "2002"),
                             makeFriend("1003", "2003"), makeFriend("1005", "")});

        commands->mapEvent<CmdGetInbox, EventInbox>(EventInbox::CMD_GET_INBOX);
        commands->mapEvent<CmdCheckInbox, EventInbox>(EventInbox::CMD_CHECK_INBOX);
        commands->mapEvent<CmdSetInbox, EventInbox>(EventInbox::CMD_SET_INBOX);
        commands->mapEvent<CmdDeleteInbox, EventInbox>(EventInbox::CMD_DELETE_INBOX);

        // What the commands send; the test's own requests are left out.
        for (const char* type : {EventUI::CMD_BUILD_INBOX, EventUI::CMD_BUILD_PUSH_CONNECT,
                                 EventSocial::CMD_SHARE, EventApplication::CMD_SAVE, EventInbox::UPDATED,
                                 EventInbox::CMD_GET_INBOX, EventInbox::CMD_SET_INBOX})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& sent = dynamic_cast<EventBasic&>(event);
                // send() passes no target, and the commands pass one. This is what keeps a test's
                // CMD_SET_INBOX or CMD_GET_INBOX apart from the same event sent by a command.
                if (sent.target().isNull())
                    return;
                std::string line = event.type();
                if (auto* ui = dynamic_cast<EventUI*>(&event)) {
                    line += " " + ui->clazz().name() + " " + ui->layer() + " " + ui->transition();
                    // The popup and the UPDATED event both put their list in lists, so a test
                    // counts one entry per answer to the player, whichever way it was given.
                    if (auto inbox = std::dynamic_pointer_cast<DataBuilderInbox>(ui->dataBuilder()))
                        lists.push_back(inbox->requests);
                    if (auto connect = std::dynamic_pointer_cast<DataBuilderPushConnect>(ui->dataBuilder()))
                        prompt = connect;
                } else if (auto* inbox = dynamic_cast<EventInbox*>(&event)) {
                    // The suffix keeps a refresh that opens the popup apart from a silent one:
                    // counting the bare CMD_GET_INBOX line finds the silent ones.
                    line += inbox->showInbox() ? " show" : "";
                    if (event.type() == EventInbox::UPDATED && inbox->requests())
                        lists.push_back(*inbox->requests());
                    if (event.type() == EventInbox::CMD_SET_INBOX && inbox->requests())
                        replies = *inbox->requests();
                } else if (auto* social = dynamic_cast<EventSocial*>(&event)) {
                    story = social->social();
                } else if (auto* save = dynamic_cast<EventApplication*>(&event)) {
                    saves.push_back(save->dataValue().toInt());
                }
                heard.push_back(line);
            });
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({
                                                   {"REQUEST_STRUCTURED_ASK_TICKETS", "Send me a ticket"},
                                                   {"REQUEST_STRUCTURED_SEND_TICKETS", "Here is a ticket"},
                                                   {"OG_IMPLICIT_TICKET_ASK_TITLE", "Ask title"},
                                                   {"OG_IMPLICIT_TICKET_ASK_DESCRIPTION", "Ask text"},
                                                   {"OG_IMPLICIT_TICKET_SEND_TITLE", "Send title"},
                                                   {"OG_IMPLICIT_TICKET_SEND_DESCRIPTION", "Send text"},
                                               }))
                .value());
    }
    void TearDown() override
    {
        // Open calls and waiting logins and dialogs hold the steps still to run; they are dropped
        // before the statics and the context those steps would use are taken down.
        cloud->dropOpenCalls();
        facebook->logins.clear();
        facebook->invites.clear();
        prompt.reset();
        platform::text::Translations::clear();
        platform::device::NativeExtensions::reset();
        ConfigCloud::reset();
        ConfigFacebook::reset();
        ApplicationFixture::TearDown();
    }

    void useDevice(DeviceCase kind) { testing_support::useDevice(kind, network); }

    // No list and an empty list are two different requests, and both are tested. The null target
    // marks the event as the test's own for the listener in SetUp.
    void send(const char* type, std::optional<RequestList> requests = std::nullopt, bool showInbox = false)
    {
        EventInbox request(type, nullptr, std::move(requests), showInbox);
        bus->dispatchEvent(request);
    }

    // The calls of one remote name with their arguments, as JSON.
    std::vector<std::string> callsOf(const std::string& method) const
    {
        std::vector<std::string> found;
        for (const auto& call : cloud->calls)
            if (call.method == method)
                found.push_back(platform::toJson(Value(call.args)));
        return found;
    }

    long sentCount(const std::string& line) const { return std::count(heard.begin(), heard.end(), line); }

    // Answers each inbox read with the next answer, one read open at a time.
    void answerReads(const std::vector<Value>& answers)
    {
        // Answering a read lets the command start the next, so exactly one may be open each time
        // round; a command that sent its reads together would fail at the first. An undefined
        // value means the call fails, while Value(nullptr) is a successful answer holding null.
        for (const Value& answer : answers) {
            ASSERT_EQ(std::count_if(cloud->calls.begin(), cloud->calls.end(),
                                    [](const auto& call) { return call.open; }),
                      1)
                << "reads never overlap";
            if (answer.isUndefined())
                ASSERT_TRUE(cloud->fail("getInbox"));
            else
                ASSERT_TRUE(cloud->answer("getInbox", answer));
        }
    }

    // The action and object join to form the message type: askfor and ticket go out as
    // askforticket.
    static std::shared_ptr<VOInboxRequest> toFriend(const std::string& fbuid, const char* action = "askfor")
    {
        auto request = std::make_shared<VOInboxRequest>();
        request->setToFbuid(fbuid);
        request->setToActionType(action);
        request->setToObjectType("ticket");
        return request;
    }
    std::shared_ptr<VOInboxRequest> received(int index, const std::string& appid, const std::string& type,
                                             const std::string& aid) const
    {
        auto request = std::make_shared<VOInboxRequest>();
        request->setIndex(index);
        request->setAppid(appid);
        request->setType(type);
        auto sender = friends->getFriendByAid(aid, true);
        // An id missing from the friends list gets a made-up sender, so the request is complete
        // but from a stranger. The list is looked at when this is called, so changing the friends
        // beforehand matters.
        request->setFrom(sender ? sender : makeFriend("1999", aid));
        return request;
    }

    std::shared_ptr<RecordingCloudService> cloud = std::make_shared<RecordingCloudService>();
    std::shared_ptr<FakeNetworkInfo> network = std::make_shared<FakeNetworkInfo>();
    std::shared_ptr<FakeFacebook> facebook;
    std::shared_ptr<ModelUser> users;
    std::shared_ptr<ModelSave> modelSave;
    std::shared_ptr<ModelFriends> friends;
    std::shared_ptr<DataBuilderPushConnect> prompt;
    std::shared_ptr<VOSocial> story;
    // The lists reported or shown, and the gifts sent back.
    std::vector<RequestList> lists;
    RequestList replies;
    std::vector<int> saves;
};

// A phone reads only with a network, a remote save and a login, and each of three rows takes one
// of these away. The web reads without a login or remote save, the desktop not at all. Where
// nothing is read the command still reports, with an empty list.
TEST_F(InboxCommandsTest, TheCheckReadsEveryBuildsInboxOnlyWhereItMay)
{
    struct Row {
        const char* name;
        DeviceCase device;
        bool connected;
        const char* saveType;
        bool logged;
        bool reads;
    };
    const Row rows[] = {
        {"phone, linked and logged in", DeviceCase::Android, true, SaveTypes::REMOTE, true, true},
        {"phone without network", DeviceCase::IPhone, false, SaveTypes::REMOTE, true, false},
        {"phone with a local save", DeviceCase::Android, true, SaveTypes::LOCAL, true, false},
        {"phone not logged in", DeviceCase::Android, true, SaveTypes::REMOTE, false, false},
        {"web", DeviceCase::WebPlugIn, true, SaveTypes::LOCAL, false, true},
        {"desktop", DeviceCase::Linux, true, SaveTypes::REMOTE, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        useDevice(row.device);
        network->connected = row.connected;
        modelSave->saveType = row.saveType;
        facebook->logged = row.logged;
        cloud->calls.clear();
        heard.clear();
        lists.clear();

        send(EventInbox::CMD_CHECK_INBOX);
        if (row.reads) {
            EXPECT_TRUE(heard.empty()) << "nothing until the reads are over";
            // Three reads, one per app id, end in one list. The first gives position 0 of ids[0];
            // the second fails and is skipped; in the third the stranger is dropped and the friend
            // keeps position 1, which is checked below with ids[2].
            answerReads({Value::array({Value::object({{"from", "2001"}, {"type", "askforticket"}})}),
                         Value::undefined(), // a failed read is passed over
                         Value::array({Value::object({{"from", "9999"}, {"type", "sendticket"}}),
                                       Value::object({{"from", "2002"}, {"type", "sendticket"}})})});
            const auto ids = ConfigCloud::APPIDs();
            EXPECT_EQ(callsOf("getInbox"),
                      (std::vector<std::string>{"[\"" + ids[0] + "\"]", "[\"" + ids[1] + "\"]",
                                                "[\"" + ids[2] + "\"]"}));
            ASSERT_EQ(lists.size(), 1u);
            ASSERT_EQ(lists[0].size(), 2u);
            EXPECT_EQ(lists[0][0]->appid(), ids[0]);
            EXPECT_EQ(lists[0][1]->appid(), ids[2]);
            EXPECT_EQ(lists[0][1]->index(), 1);
        } else {
            EXPECT_TRUE(cloud->calls.empty());
            ASSERT_EQ(lists.size(), 1u);
            EXPECT_TRUE(lists[0].empty());
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"EventInbox.UPDATED"}));
        EXPECT_TRUE(facebook->logins.empty()) << "the check never logs in";
        EXPECT_FALSE(prompt);
    }
}

// No device is chosen, so this runs as desktop. The entries have a sender object without any id,
// so code that reads from() has something to read but no friend to find. The flag decides between
// the popup and UPDATED; the list is the same.
TEST_F(InboxCommandsTest, TheDesktopListsTenTestAsksFromNoOne)
{
    for (bool show : {true, false}) {
        heard.clear();
        lists.clear();
        send(EventInbox::CMD_GET_INBOX, std::nullopt, show);
        EXPECT_EQ(heard,
                  (std::vector<std::string>{show ? "UIEvent.CMD_BUILD_INBOX ViewInbox popup RightToLeft"
                                                 : "EventInbox.UPDATED"}));
        ASSERT_EQ(lists.size(), 1u);
        ASSERT_EQ(lists[0].size(), 10u);
        for (const auto& request : lists[0]) {
            EXPECT_EQ(request->type(), "askforticket");
            EXPECT_EQ(request->appid(), ConfigCloud::APPID());
            EXPECT_EQ(request->index(), 0);
            ASSERT_TRUE(request->from());
            EXPECT_TRUE(request->from()->aid().empty() && request->from()->fbuid().empty());
        }
    }
    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_TRUE(facebook->logins.empty());
}

// On a phone a local save or a missing login puts the connect prompt in front; the web goes
// straight on. A login follows in every row, even for a player already logged in, and the reads
// start after it.
TEST_F(InboxCommandsTest, ThePlayersInboxOpensAfterTheLoginAndTheConnectPromptWhereNeeded)
{
    struct Row {
        const char* name;
        DeviceCase device;
        const char* saveType;
        bool logged;
        bool prompts;
    };
    const Row rows[] = {
        {"phone, linked", DeviceCase::IPhone, SaveTypes::REMOTE, true, false},
        {"phone, local save", DeviceCase::Android, SaveTypes::LOCAL, true, true},
        {"phone, not logged in", DeviceCase::Android, SaveTypes::REMOTE, false, true},
        {"web", DeviceCase::WebActiveX, SaveTypes::LOCAL, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        useDevice(row.device);
        modelSave->saveType = row.saveType;
        facebook->logged = row.logged;
        facebook->logins.clear();
        cloud->calls.clear();
        heard.clear();
        lists.clear();
        prompt.reset();

        send(EventInbox::CMD_GET_INBOX, std::nullopt, true);
        if (row.prompts) {
            ASSERT_TRUE(prompt);
            EXPECT_EQ(heard, (std::vector<std::string>{
                                 "UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh RightToLeft"}));
            EXPECT_FALSE(prompt->callback2) << "closing the prompt does nothing";
            EXPECT_TRUE(facebook->logins.empty());
            // Stands for pressing the connect button; the login begins here and not when the
            // prompt is built.
            prompt->callback1();
        }
        ASSERT_EQ(facebook->logins.size(), 1u);
        EXPECT_TRUE(cloud->calls.empty()) << "nothing is read before the login";
        facebook->completeLogin();
        answerReads({Value::array({Value::object({{"from", "2003"}, {"type", "sendticket"}})}),
                     Value(nullptr), Value::array()});
        EXPECT_EQ(heard.back(), "UIEvent.CMD_BUILD_INBOX ViewInbox popup RightToLeft");
        ASSERT_EQ(lists.size(), 1u);
        ASSERT_EQ(lists[0].size(), 1u);
        EXPECT_EQ(lists[0][0]->from()->fbuid(), "1003");
    }
}

// Two ways to stop: the login started and cancelled, or the prompt left alone. Both must end
// without cloud calls, dialogs, lists or tracking. The login count of two comes from the first
// pair of requests, so the second pair added none.
TEST_F(InboxCommandsTest, ACancelledLoginOrAClosedPromptEndsWithoutAnAnswer)
{
    useDevice(DeviceCase::Android);
    facebook->logged = true;
    send(EventInbox::CMD_GET_INBOX, std::nullopt, true);
    facebook->cancelLogin();
    send(EventInbox::CMD_SET_INBOX, RequestList{toFriend("1001")});
    facebook->cancelLogin();

    facebook->logged = false;
    send(EventInbox::CMD_GET_INBOX, std::nullopt, true);
    send(EventInbox::CMD_SET_INBOX, RequestList{toFriend("1001")});

    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_TRUE(facebook->invites.empty());
    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_EQ(facebook->logins.size(), 2u) << "only the prompts' connect buttons would log in";
}

// The list is worked through from the end. Asking 1001, 1005, 1002, 1003 gives the dialog
// 1003,1002,1005,1001 and messages to 2003, 2002, 2001, with 1005 skipped for want of a cloud id.
// The tracked value is 4, since the dialog asked them all.
TEST_F(InboxCommandsTest, SendingAsksOneDialogForAllThenOneMessagePerFriendLastFirst)
{
    facebook->logged = true;
    // 1005 does not play: the request dialog only.
    send(EventInbox::CMD_SET_INBOX,
         RequestList{toFriend("1001"), toFriend("1005"), toFriend("1002"), toFriend("1003")});
    ASSERT_EQ(facebook->logins.size(), 1u);
    EXPECT_TRUE(facebook->invites.empty());
    facebook->completeLogin();

    ASSERT_EQ(facebook->invites.size(), 1u);
    const auto& invite = *facebook->invites[0].vo;
    EXPECT_EQ(invite.to(), "1003,1002,1005,1001");
    EXPECT_EQ(invite.action_type(), "askfor");
    EXPECT_EQ(invite.object_type(), "ticket");
    EXPECT_EQ(invite.object_id(), ConfigFacebook::OBJECT_ID());
    EXPECT_EQ(invite.message(), "Send me a ticket");
    EXPECT_FALSE(invite.title());
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->events[0].eid, 110001);
    EXPECT_EQ(tracker->events[0].payload["value"].toInt(), 4);
    EXPECT_TRUE(cloud->calls.empty()) << "the messages wait for the dialog";

    facebook->completeInvite();
    ASSERT_TRUE(story && story->facebookShare());
    const auto& share = *story->facebookShare();
    EXPECT_FALSE(share.isExplicit());
    EXPECT_EQ(share.action_type(), "askfor");
    EXPECT_EQ(share.object_id(), "ticket");
    EXPECT_EQ(share.title(), "Ask title");
    EXPECT_EQ(share.description(), "Ask text");
    EXPECT_EQ(share.pictureUrl(), "OG_AskandSend_Ticket.png");
    EXPECT_EQ(share.link(), ConfigFacebook::SHARE_LINK());

    const std::string appid = ConfigCloud::APPID();
    // Builds the arguments of one call as callsOf() prints them: the receiver's cloud id, then the
    // message as text within the JSON.
    const auto message = [&](const char* aid) {
        return platform::toJson(Value(Value::Array{aid, inboxMessage("5001", "askforticket", appid)}));
    };
    // Each answer releases the next message, so one is open at every turn and no refresh may be
    // heard until the third has been answered.
    for (int sent = 0; sent < 3; ++sent) {
        ASSERT_TRUE(cloud->hasOpen("setInbox"));
        EXPECT_FALSE(sentCount("EventInbox.CMD_GET_INBOX"));
        cloud->answer("setInbox", true);
    }
    EXPECT_EQ(callsOf("setInbox"),
              (std::vector<std::string>{message("2003"), message("2002"), message("2001")}));
    EXPECT_EQ(sentCount("EventInbox.CMD_GET_INBOX"), 1) << "then a silent refresh";
}

// Same route as asking, with the send texts and another tracking id. The first of two messages
// then fails, and the sending stops there: no second call, no refresh, and a line in the log.
TEST_F(InboxCommandsTest, GiftsGoWithTheirOwnTextsAndAFailedMessageEndsTheSending)
{
    // The fake now finishes logins and dialogs on its own, so callback1() below runs straight
    // through to the first cloud message.
    facebook->autoComplete = true;
    send(EventInbox::CMD_SET_INBOX, RequestList{toFriend("1001", "send"), toFriend("1002", "send")});
    ASSERT_TRUE(prompt) << "not logged in: the connect prompt first";
    EXPECT_TRUE(facebook->logins.empty());
    prompt->callback1();

    ASSERT_EQ(facebook->invites.size(), 1u);
    EXPECT_EQ(facebook->invites[0].vo->message(), "Here is a ticket");
    EXPECT_EQ(facebook->invites[0].vo->action_type(), "send");
    EXPECT_EQ(tracker->events.at(0).eid, 110002);
    EXPECT_EQ(tracker->events.at(0).payload["value"].toInt(), 2);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->facebookShare()->title(), "Send title");
    EXPECT_EQ(story->facebookShare()->action_type(), "send");

    ASSERT_TRUE(cloud->fail("setInbox"));
    EXPECT_EQ(cloud->count("setInbox"), 1u) << "the friends left get no message";
    EXPECT_EQ(sentCount("EventInbox.CMD_GET_INBOX"), 0) << "and no refresh follows";
    EXPECT_TRUE(log->contains("could not be sent"));
}

// Sending with nothing to send stops before the prompt, the login and the tracking. Accepting an
// empty list has nothing to delete either, but still ends with the refresh, as it does after real
// deletions without replies.
TEST_F(InboxCommandsTest, AnEmptyOrAbsentListSendsNothingAndAcceptsNothingButTheRefresh)
{
    send(EventInbox::CMD_SET_INBOX);
    send(EventInbox::CMD_SET_INBOX, RequestList{});
    EXPECT_TRUE(heard.empty() && facebook->logins.empty() && !prompt && tracker->events.empty());

    heard.clear();
    send(EventInbox::CMD_DELETE_INBOX, RequestList{});
    EXPECT_TRUE(cloud->calls.empty());
    EXPECT_EQ(sentCount("EventInbox.CMD_GET_INBOX"), 1);
    EXPECT_EQ(sentCount("EventInbox.CMD_GET_INBOX"), 1);
    EXPECT_EQ(sentCount("EventInbox.CMD_SET_INBOX"), 0);
}

// Positions shift when an earlier entry of the same inbox goes: with 2 deleted first, the entry at
// 3 would move to 2 and the next call would hit the wrong one. From the top down, 5, 3, 2, the
// positions still to come stay valid.
TEST_F(InboxCommandsTest, AcceptingDeletesFromTheHighestPositionDown)
{
    const auto ids = ConfigCloud::APPIDs();
    send(EventInbox::CMD_DELETE_INBOX,
         RequestList{received(2, ids[0], "askforsponsorship", "2001"), received(5, ids[1], "other", "2002"),
                     received(3, ids[0], "other", "2003")});
    while (cloud->hasOpen("deleteInbox"))
        cloud->answer("deleteInbox", true);
    EXPECT_EQ(callsOf("deleteInbox"),
              (std::vector<std::string>{"[5,\"" + ids[1] + "\"]", "[3,\"" + ids[0] + "\"]",
                                        "[2,\"" + ids[0] + "\"]"}));
    EXPECT_EQ(sentCount("EventInbox.CMD_GET_INBOX"), 1);
}

// Starts one ticket short of the cap. Deletion goes 2, 1, 0: the stranger's gift adds nothing, the
// gift at 1 fills the cap and causes a save, the gift at 0 finds the cap reached and adds neither
// ticket nor save. A gift counts after its deletion is confirmed, so the tickets are checked
// between answers.
TEST_F(InboxCommandsTest, GiftsFromKnownFriendsGiveATicketWithinTheCapAndAreSavedAtOnce)
{
    auto& user = *users->user();
    user.setTicketsCount(user.maxTickets() - 1);
    const std::string appid = ConfigCloud::APPID();
    send(EventInbox::CMD_DELETE_INBOX,
         RequestList{received(0, appid, "sendticket", "2001"), received(1, appid, "sendticket", "2002"),
                     received(2, appid, "sendticket", "9999")}); // not a friend
    ASSERT_TRUE(cloud->answer("deleteInbox", true));
    EXPECT_EQ(users->user()->ticketsCount(), user.maxTickets() - 1) << "the stranger's gift grants nothing";
    EXPECT_TRUE(saves.empty());
    ASSERT_TRUE(cloud->answer("deleteInbox", true));
    EXPECT_EQ(users->user()->ticketsCount(), user.maxTickets());
    EXPECT_EQ(saves, (std::vector<int>{1})) << "a counting save as soon as the ticket is there";
    ASSERT_TRUE(cloud->answer("deleteInbox", true));
    EXPECT_EQ(users->user()->ticketsCount(), user.maxTickets()) << "the cap holds";
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(cloud->count("deleteInbox"), 3u) << "every gift is deleted";
}

// A reply needs two things: the deletion went through and the asker is still a friend. From 3, 2,
// 1, 0, the second fails and 1 is from someone who left, so 3 and 0 are answered. Friend 2001
// asked twice but gets one gift, for the ask at 0.
TEST_F(InboxCommandsTest, AcceptedAsksFromFriendsStillThereAreAnsweredWithGifts)
{
    const std::string appid = ConfigCloud::APPID();
    // Set before the requests are built, so received() finds no friend 2002 and makes up a sender
    // for that id.
    friends->setFriends({friends->farmer(), makeFriend("1001", "2001"), makeFriend("1003", "2003")});
    auto gone = received(1, appid, "askforticket", "2002"); // left the friends list since
    send(EventInbox::CMD_DELETE_INBOX,
         RequestList{received(0, appid, "askforticket", "2001"), gone,
                     received(3, appid, "askforticket", "2003"), received(2, appid, "askforticket", "2001")});
    ASSERT_TRUE(cloud->answer("deleteInbox", true)); // 3
    ASSERT_TRUE(cloud->fail("deleteInbox"));         // 2: left in the inbox, no reply
    ASSERT_TRUE(cloud->answer("deleteInbox", true)); // 1
    ASSERT_TRUE(cloud->answer("deleteInbox", true)); // 0

    const auto sent = std::find(heard.begin(), heard.end(), "EventInbox.CMD_SET_INBOX");
    ASSERT_NE(sent, heard.end());
    EXPECT_EQ(std::count(sent, heard.end(), "EventInbox.CMD_GET_INBOX"), 0) << "the gifts' sending refreshes";
    ASSERT_EQ(replies.size(), 2u);
    for (const auto& [reply, fbuid] : {std::pair{replies[0], "1003"}, std::pair{replies[1], "1001"}}) {
        EXPECT_EQ(reply->toFbuid(), fbuid);
        EXPECT_EQ(reply->toActionType(), "send");
        EXPECT_EQ(reply->toObjectType(), "ticket");
        ASSERT_TRUE(reply->from());
        EXPECT_EQ(reply->from()->fbuid(), fbuid);
    }
    EXPECT_TRUE(saves.empty());

    heard.clear();
    // With no gift to send, no sending follows that would ask for the refresh, so the deletion
    // does it itself.
    send(EventInbox::CMD_DELETE_INBOX, RequestList{gone});
    ASSERT_TRUE(cloud->answer("deleteInbox", true));
    EXPECT_EQ(sentCount("EventInbox.CMD_SET_INBOX"), 0) << "no reply is left";
    EXPECT_EQ(sentCount("EventInbox.CMD_GET_INBOX"), 1);
}

} // namespace
} // namespace bramble::test
