/*
 * Sends the unlock-sponsor request over the state's bus and checks its three outcomes: a pop-up
 * with the friends still to be asked, a warning when too few are left, and nothing when no sponsor
 * comes along. The record sent with the request is also the answer, since the command writes the
 * list of friends into it. What was shown, tracked or shared is read back from the lists the
 * fixture collects (heard, screens, tracker, socials), and the touch lock from the stage.
 */
#include "controllers/commands/build/CmdBuildViewUnlockSponsor.hpp"

#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "views/components/ViewUnlockSponsor.hpp"

#include "game/controllers/commands/sponsor/SponsorCommandsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Names = std::vector<std::string>;

class CmdBuildViewUnlockSponsorTest : public SponsorCommandsFixture {
protected:
    void SetUp() override
    {
        SponsorCommandsFixture::SetUp();
        // Friends 10000 to 10003 join the farmer's entry, so the model holds five; the expected
        // lists and the shortage in the warning test both count on that number.
        state->knowFriends(4);
    }

    // As the sponsors screen's mediator asks for the pop-up.
    std::shared_ptr<DataBuilderUnlockSponsor> request(int id)
    {
        auto record = std::make_shared<DataBuilderUnlockSponsor>();
        record->sponsor = sponsor(id);
        EventUI build(EventUI::CMD_BUILD_UNLOCK_SPONSOR, nullptr, ViewUnlockSponsor::viewClass(), record,
                      "popup", "RightToLeft");
        // Callers read the record's friends as soon as this function returns, so the command must
        // fill them during the dispatch.
        state->bus->dispatchEvent(build);
        return record;
    }

    // Keeps the order of the list, so a comparison also checks that the farmer is offered first.
    static Names ids(const std::vector<std::shared_ptr<VOFriend>>& list)
    {
        Names found;
        for (const auto& vo : list)
            found.push_back(vo->fbuid());
        return found;
    }

    void helpedInWorld0(const std::string& fbuid)
    {
        auto vo = friends->getFriendByFbuid(fbuid, true);
        vo->setWorlds({0});
        friends->update(vo);
    }
};

TEST_F(CmdBuildViewUnlockSponsorTest, OffersTheFriendsWhoDidNotHelpInTheWorldLeavingThePlayerOut)
{
    struct Case {
        const char* name;
        const char* helped; // a friend who helped in world 0 before, or null
        const char* player; // the player's social id
        Names offered;
    };
    // The rows build on one another, because a friend marked as having helped stays marked. The
    // last row marks just the farmer, yet 10002 is missing from its list too, since the row before
    // marked that friend. Reordering the rows changes the expected lists.
    const std::vector<Case> cases{
        {"every friend and the farmer first", nullptr, "", {"", "10000", "10001", "10002", "10003"}},
        {"not the player's own entry", nullptr, "10001", {"", "10000", "10002", "10003"}},
        {"not a friend who helped in the world", "10002", "10001", {"", "10000", "10003"}},
        {"not the farmer once it helped", "", "10001", {"10000", "10003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Tests the pointer and not the text, so the farmer's id in the last row gets through
        // while null skips the step.
        if (c.helped)
            helpedInWorld0(c.helped);
        setPlayerNid(c.player);
        auto record = request(0);
        EXPECT_EQ(ids(record->friends), c.offered);
        EXPECT_EQ(heard, Names{"UIEvent.SHOW ViewUnlockSponsor popup RightToLeft"});
        // Ends the test here if no screen was asked for, as back() on an empty list is undefined.
        ASSERT_FALSE(screens.empty());
        // The screen must get the very record that was sent, not one that merely looks the same.
        EXPECT_EQ(screens.back()->dataBuilder(), record);
    }
    EXPECT_EQ(friends->friends().size(), 5u) << "the model keeps every friend";
}

TEST_F(CmdBuildViewUnlockSponsorTest, ShowsThePopUpAndGivesTouchBackASecondLater)
{
    request(0);
    EXPECT_EQ(heard, Names{"UIEvent.SHOW ViewUnlockSponsor popup RightToLeft"});
    EXPECT_FALSE(_stage->touchable());
    // The lock holds right after the request and must be gone within 1.05 seconds; the exact
    // moment of release is not pinned down.
    advance(1.05);
    EXPECT_TRUE(_stage->touchable());
}

TEST_F(CmdBuildViewUnlockSponsorTest, TooFewHelpersBringTheWarningWithItsInvitation)
{
    // Five friends needed, the farmer and four friends known, one of whom helped already.
    helpedInWorld0("10000");
    // Five entries less the one that helped leave four, one short of the five needed, so the
    // warning replaces the pop-up.
    request(4);
    ASSERT_EQ(heard, Names{"UIEvent.CMD_BUILD_WARNING ViewWarning popupHigh RightToLeft"});
    auto warning = std::dynamic_pointer_cast<DataBuilderWarning>(screens.back()->dataBuilder());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->title, "NATIVE_POPUP_TITLE_WARNING");
    EXPECT_EQ(warning->message, "UNLOCKSPONSOR_NOT_ENOUGH_FRIENDS");
    EXPECT_EQ(warning->button1, "UNLOCKSPONSOR_INVITE");
    EXPECT_EQ(warning->button2, "NATIVE_POPUP_BUTTON_CANCEL");
    // Both callbacks are run below, and calling an empty std::function would throw.
    ASSERT_TRUE(warning->callback1 && warning->callback2);
    EXPECT_FALSE(_stage->touchable()) << "the warning's own build gives touch back";

    warning->callback1();
    EXPECT_EQ(heard.back(), "EventSocial.CMD_INVITE");
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->events[0].eid, 110000);
    EXPECT_EQ(platform::toJson(tracker->events[0].payload), "{\"value\":0}");
    ASSERT_EQ(socials.size(), 1u);
    EXPECT_EQ(socials[0]->facebookShare(), nullptr);
    const auto& invite = socials[0]->facebookInvite();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->to(), std::optional<std::string>(""));
    EXPECT_EQ(invite->title(), std::nullopt);
    EXPECT_EQ(invite->message(), std::optional<std::string>("Help me, thank you"));
    EXPECT_EQ(invite->action_type(), std::optional<std::string>("askfor"));
    EXPECT_EQ(invite->object_type(), std::optional<std::string>("sponsorship"));
    EXPECT_EQ(invite->object_id(), std::optional<std::string>("123456789012345"));

    // The count of one below is the invitation sent earlier, so cancelling adds no social request.
    warning->callback2();
    EXPECT_TRUE(_stage->touchable()) << "cancel gives touch back at once";
    EXPECT_EQ(socials.size(), 1u);
}

TEST_F(CmdBuildViewUnlockSponsorTest, ARequestWithoutASponsorShowsNothingAndGivesTouchBack)
{
    // The whole record is null here, not just its sponsor, so the command has to test the record
    // before it reads from it.
    EventUI build(EventUI::CMD_BUILD_UNLOCK_SPONSOR, nullptr, ViewUnlockSponsor::viewClass(), nullptr, "popup");
    state->bus->dispatchEvent(build);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(_stage->touchable());
    EXPECT_TRUE(logger->contains("no sponsor"));
}

} // namespace
} // namespace bramble::test
