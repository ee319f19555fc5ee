/*
 * Checks who is offered in the pop-up that asks friends for tickets, and what has to happen before
 * it opens. The request goes over the bus to the build command; on a phone it then passes through
 * the connect prompt, the social login or both, which the test answers through the callbacks they
 * hold. The events end up in `heard`, the prompt's record in `connect` and the pop-up's in `data`.
 * Device facts, the web flag and the save type choose the path, and as the first two are global,
 * TearDown puts them back.
 */
#include "controllers/commands/build/CmdBuildViewAskTickets.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderAskTickets.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/device/Device.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/FakeFacebook.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Names = std::vector<std::string>;
using testing_support::DeviceCase;

// The build over the game's models, with a social login that the test answers and the connect
// prompt, the reboot and the pop-up heard.
class CmdBuildViewAskTicketsTest : public BuildViewFixture<CmdBuildViewAskTickets, DataBuilderAskTickets> {
protected:
    // The second argument is the name under which the base fixture registers its small atlas, and
    // removes it again.
    CmdBuildViewAskTicketsTest() : BuildViewFixture(EventUI::CMD_BUILD_ASK_TICKETS, "askTicketsProbe") {}

    void SetUp() override
    {
        BuildViewFixture::SetUp();
        // The mapping has to come before the model is fetched, since the static cast below does
        // not check that the object really is a `FakeFacebook`.
        state->injector->mapSingletonOf<ModelFacebook, FakeFacebook>();
        facebook = std::static_pointer_cast<FakeFacebook>(state->get<ModelFacebook>());
        // Nothing builds the prompt here: the listener keeps its record, so the test can press
        // either button through `callback1` and `callback2`.
        state->bus->addEventListener(EventUI::CMD_BUILD_PUSH_CONNECT, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer());
            connect = std::dynamic_pointer_cast<DataBuilderPushConnect>(ui.dataBuilder());
        });
        state->bus->addEventListener(EventApplication::CMD_REBOOT,
                                     [this](platform::Event& event) { heard.push_back(event.type()); });
    }
    void TearDown() override
    {
        // Held callbacks hold their commands, which hold the context.
        connect.reset();
        facebook->logins.clear();
        facebook->invites.clear();
        facebook.reset();
        ConfigApplication::PLATFORM_WEB = false;
        platform::device::Device::reset();
        SystemProperties::reset();
        BuildViewFixture::TearDown();
    }
    void useDevice(DeviceCase device)
    {
        // Facts come before the reset of the system properties, so that nothing worked out for the
        // previous device is kept. The web flag is set from the device each time, which also
        // clears it after a web case.
        platform::device::Device::setFacts(testing_support::deviceFacts(device));
        SystemProperties::reset();
        ConfigApplication::PLATFORM_WEB = device == DeviceCase::WebPlugIn;
    }
    // As the tickets pop-up's mediator asks for it.
    void ask()
    {
        EventUI request(EventUI::CMD_BUILD_ASK_TICKETS, nullptr, ViewClass("ViewAskTickets"), nullptr, "popup",
                        "RightToLeft");
        state->bus->dispatchEvent(request);
    }
    // Keeps the list's order, because the tests compare the order of the offer as well as its
    // members.
    static Names ids(const std::vector<std::shared_ptr<VOFriend>>& list)
    {
        Names found;
        for (const auto& vo : list)
            found.push_back(vo->fbuid());
        return found;
    }

    std::shared_ptr<FakeFacebook> facebook;
    std::shared_ptr<DataBuilderPushConnect> connect;
};

const char* kShown = "UIEvent.SHOW ViewAskTickets popup RightToLeft";
// Three words against the four of `kShown`, as the prompt's listener leaves out the transition.
const char* kPrompt = "UIEvent.CMD_BUILD_PUSH_CONNECT ViewPushConnect popupHigh";

// A phone needs the social login first: a save still local offers the prompt, and only then are
// its analytics sent; a linked save logs in at once, without them.
TEST_F(CmdBuildViewAskTicketsTest, OnAPhoneThePopupWaitsForTheSocialLogin)
{
    // `Own` and `Other` both complete the login, with true and false; `Cancel` ends it from the
    // network's side. `Refuse` closes the prompt before any login, so it appears only in the local
    // rows.
    enum class Answer { Own, Other, Refuse, Cancel };
    struct Case {
        const char* name;
        DeviceCase device;
        const char* saveType;
        Answer answer;
        Names heard;
        std::vector<int> tracked;
    };
    const std::vector<Case> cases{
        {"local, connected", DeviceCase::IPhone, "local", Answer::Own, {kPrompt, kShown}, {150102}},
        {"local, prompt closed", DeviceCase::Android, "local", Answer::Refuse, {kPrompt}, {}},
        {"local, login cancelled", DeviceCase::IPhone, "local", Answer::Cancel, {kPrompt}, {150103}},
        {"local, another account", DeviceCase::IPhone, "local", Answer::Other, {kPrompt, "EventApplication.CMD_REBOOT"},
         {150102}},
        {"linked, logged in", DeviceCase::Android, "remote", Answer::Own, {kShown}, {}},
        {"linked, login cancelled", DeviceCase::IPhone, "remote", Answer::Cancel, {}, {}},
        {"linked, another account", DeviceCase::IPhone, "remote", Answer::Other, {"EventApplication.CMD_REBOOT"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDevice(c.device);
        state->save->saveType = c.saveType;
        heard.clear();
        tracker->events.clear();
        facebook->logins.clear();
        connect.reset();
        // Some rows end with touch still off, so it is turned on again; otherwise the check after
        // `ask` could pass without the command having done anything.
        _stage->setTouchable(true);

        ask();
        EXPECT_FALSE(_stage->touchable());
        const bool local = std::string(c.saveType) == "local";
        // The prompt belongs to a local save only. A linked save must not raise it, and goes
        // straight to the login.
        EXPECT_EQ(connect != nullptr, local);
        if (connect) {
            EXPECT_EQ(connect->title, "FBPOPUP_TITLE");
            EXPECT_EQ(connect->message, "FBPOPUP_DESCRIPTION");
            EXPECT_EQ(connect->button1, "FBPOPUP_BUTTON");
            EXPECT_EQ(connect->button2, "NATIVE_POPUP_BUTTON_NO");
            EXPECT_TRUE(facebook->logins.empty()) << "the login waits for the prompt";
            // The second button gives up and the first goes on to the login, which is why only the
            // first leads to an entry in `logins`.
            if (c.answer == Answer::Refuse)
                connect->callback2();
            else
                connect->callback1();
        }
        if (c.answer != Answer::Refuse) {
            // Exactly one login in either path, whether it came from the prompt or directly from
            // the command. The assertion also guards the use of `back()` below.
            ASSERT_EQ(facebook->logins.size(), 1u);
            if (c.answer == Answer::Cancel)
                facebook->cancelLogin();
            else
                facebook->logins.back().onComplete(c.answer == Answer::Own);
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(tracker->ids(), c.tracked);
        // The pop-up has to be the last thing heard. For "local, connected" the list is the prompt
        // and then the pop-up, so this is true; for "local, prompt closed" it ends with the
        // prompt, so it is false and touch must be back already.
        const bool shown = !heard.empty() && heard.back() == kShown;
        if (!shown && c.answer != Answer::Other) {
            EXPECT_TRUE(_stage->touchable()) << "given up: touch comes back at once";
        }
        if (shown) {
            EXPECT_FALSE(_stage->touchable());
            // Opening the pop-up keeps touch off for a second, and 1.1 passes it.
            advance(1.1);
            EXPECT_TRUE(_stage->touchable());
        }
    }
}

TEST_F(CmdBuildViewAskTicketsTest, TheDesktopOffersTwoMadeUpFriendsWithoutLogin)
{
    useDevice(DeviceCase::Linux);
    // Three friends are known and two are offered, so the size alone shows that the offer is not
    // simply the friends list.
    state->knowFriends(3);
    ask();
    EXPECT_EQ(heard, Names{kShown});
    EXPECT_TRUE(facebook->logins.empty());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->friends.size(), 2u);
    // The made-up friends need an id and a name, but the test does not fix which ones.
    for (const auto& vo : data->friends) {
        EXPECT_FALSE(vo->fbuid().empty());
        EXPECT_FALSE(vo->fName().empty());
    }
    EXPECT_TRUE(tracker->ids().empty());
}

// Copies of the friends with a social id, last first, without the player and the farmer; a
// first entry of id "0" is left out.
TEST_F(CmdBuildViewAskTicketsTest, OtherwiseTheFriendsWithASocialIdLastFirstWithoutThePlayer)
{
    struct Case {
        const char* name;
        DeviceCase device;
        const char* player;
        // Adds a friend of id "0" at the end of the list. As the offer runs from last to first,
        // that entry would be its first.
        bool zeroLast;
        Names offered;
    };
    const std::vector<Case> cases{
        {"web", DeviceCase::WebPlugIn, "", false, {"10002", "10001", "10000"}},
        {"web, without the player", DeviceCase::WebPlugIn, "10001", false, {"10002", "10000"}},
        {"phone, an id 0 first", DeviceCase::IPhone, "", true, {"10002", "10001", "10000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDevice(c.device);
        state->save->saveType = "remote";
        // The phone row needs a login too; the fake completes it by itself here, so these cases go
        // straight to the list.
        facebook->autoComplete = true;
        // Cuts the list back to the farmer, so that friends from the row before are not carried
        // into this one. The farmer stays in to show that he is not offered.
        state->get<ModelFriends>()->setFriends({state->get<ModelFriends>()->farmer()});
        state->knowFriends(3);
        // With ids 10000, 10001, 10002 and then "0", reading backwards meets "0" first and drops
        // it, which leaves 10002, 10001, 10000.
        if (c.zeroLast) {
            auto list = state->get<ModelFriends>()->friends();
            auto zero = std::make_shared<VOFriend>();
            zero->setFbuid("0");
            list.push_back(zero);
            state->get<ModelFriends>()->setFriends(list);
        }
        // The player is changed through a clone handed back to the model. With the id 10001 the
        // friend of the same id drops out, leaving 10002 and 10000.
        auto user = state->get<ModelUser>()->getClonedUser();
        user->setNid(c.player);
        state->get<ModelUser>()->update(user);
        // Without this, the record of the previous row would satisfy the null check even if no
        // pop-up had been shown.
        data.reset();
        ask();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(ids(data->friends), c.offered);
        // Compares pointers, not contents: the ids are equal, but the offered object must not be
        // the one the model holds.
        EXPECT_NE(data->friends.front(), state->get<ModelFriends>()->getFriendByFbuid(c.offered.front()))
            << "copies";
    }
}

} // namespace
} // namespace bramble::test
