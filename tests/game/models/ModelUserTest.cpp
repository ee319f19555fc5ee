/*
 * Tests the player model: levels and their pay, tickets that come back with time, what is reported
 * to the push back end, and the saved, cloud and Facebook forms of the player. The usual path is
 * to take a copy with getClonedUser, change it and hand it to update, which works out the level
 * from the xp, caps the tickets and sends a notice. The ticket tests run on the fixture's clock,
 * so time passes only through advance. Events are recorded in order, and several tests rely on
 * that order.
 */
#include "models/ModelUser.hpp"

#include "consts/NotificationList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "fw/tools/Consts.hpp"
#include "support/models/LevelsData.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bramble::test {
namespace {

using platform::Value;

// The levels catalogue is shared by the models of a test, because a restarted model has to find
// the same levels. It must be filled before makeModel runs, as create gives the new player level 1
// from it.
class ModelUserTest : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        _levels->createByXML(registerConfig("levels", kLevelsXml));
        _model = makeModel();
    }

    void TearDown() override
    {
        // Lets go of the model before the base fixture takes down the storage and the other things
        // the model was given.
        _model.reset();
        PlayerModelsFixture::TearDown();
    }

    // The storage and the levels are set before buildDB and create, which depend on them.
    // Listening starts last, so whatever is sent while the player is created stays out of the
    // recorded events.
    std::unique_ptr<ModelUser> makeModel()
    {
        auto model = std::make_unique<ModelUser>();
        model->setStorage(_storage);
        model->setModelLevels(_levels);
        model->buildDB();
        model->create();
        listen(*model, {EventUser::UPDATED, EventUI::CMD_BUILD_LEVEL_UP, EventApplication::CMD_SAVE});
        return model;
    }

    // The player with tickets count of max, tsTicket secondsAgo before now.
    void setTickets(int count, int max, double secondsAgo)
    {
        auto user = _model->getClonedUser();
        user->setMaxTickets(max);
        user->setTicketsCount(count);
        // Counts from the present moment of the test clock, not from its start, so the helper also
        // works after an advance: with 550 s gone by, a call with 700 gives kNow - 150.
        user->setTsTicket(static_cast<double>(kNow) + _clock.sinceStartMs() / 1000.0 - secondsAgo);
        _model->update(user);
        // Drops the notice sent by this preparing update, so that a test sees only the events of
        // the step it is about.
        _events.clear();
    }

    int tickets() const { return _model->user()->ticketsCount(); }

    std::shared_ptr<ModelLevels> _levels = std::make_shared<ModelLevels>();
    std::unique_ptr<ModelUser> _model;
};

TEST_F(ModelUserTest, ANewPlayerIsLevelOne)
{
    ASSERT_TRUE(_model->user()->level());
    EXPECT_EQ(_model->user()->level()->id(), 1);
    auto clone = _model->getClonedUser();
    // The copy is a separate object, so changes to it do not reach the live player until update is
    // called.
    EXPECT_NE(clone.get(), _model->user().get());
    EXPECT_EQ(clone->level()->id(), 1);
}

TEST_F(ModelUserTest, ALevelUpPaysEveryLevelGainedFillsTheTicketsAndAsksForOnePopup)
{
    auto user = _model->getClonedUser();
    user->setXp(600); // level 1 → 4
    user->setTicketsCount(3);
    // The second argument turns on the level check, which compares the new level with the live
    // player's. Without it the level still rises, but nothing is paid.
    _model->update(user, true);

    const VOUser& live = *_model->user();
    EXPECT_EQ(live.level()->id(), 4);
    // 80 is what a new player already has; 150 is the pay for levels 2, 3 and 4 together, and not
    // for level 4 alone.
    EXPECT_EQ(live.hardMoney(), 80 + 150);
    EXPECT_EQ(live.softMoney(), 50 + 10);
    EXPECT_EQ(live.ticketsCount(), live.maxTickets());
    // The pop-up request goes out before the notice.
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{EventUI::CMD_BUILD_LEVEL_UP, EventUser::UPDATED}));
    auto popup = lastEvent<EventUI>(EventUI::CMD_BUILD_LEVEL_UP);
    EXPECT_EQ(popup->clazz().name(), "ViewLevelUp");
    EXPECT_EQ(popup->layer(), "popup");
    EXPECT_EQ(popup->transition(), "RightToLeft");
    auto notice = lastEvent<EventUser>(EventUser::UPDATED);
    EXPECT_EQ(notice->user()->hardMoney(), 230);
    // The notice carries a copy, so a listener that changes it does not alter the live player.
    EXPECT_NE(notice->user().get(), _model->user().get());
}

TEST_F(ModelUserTest, ALevelGainedWithoutTheCheckIsNeverPaid)
{
    auto user = _model->getClonedUser();
    user->setXp(600);
    user->setTicketsCount(3);
    // No check is asked for, so the level goes to 4 while the money and the three tickets stay as
    // they are.
    _model->update(user);
    EXPECT_EQ(_model->user()->level()->id(), 4);
    EXPECT_EQ(_model->user()->hardMoney(), 80);
    EXPECT_EQ(tickets(), 3);

    user = _model->getClonedUser();
    // Both 600 and 610 xp mean level 4, so this update gains no level even with the check on. The
    // model does not make up for pay that an earlier unchecked update left out.
    user->setXp(610);
    _model->update(user, true);
    EXPECT_EQ(_model->user()->hardMoney(), 80);
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{EventUser::UPDATED, EventUser::UPDATED}));
}

TEST_F(ModelUserTest, UpdateCapsTicketsAndFillsAnEmptyLocaleWithTheLanguageInUse)
{
    // LANG is shared state read during the update. It only fills a locale that is empty, so a
    // player's own choice wins, as "es" does in the push test.
    Consts::LANG = "fr";
    auto user = _model->getClonedUser();
    user->setTicketsCount(12);
    user->setLocale("");
    _model->update(user);
    // 12 is above the player's maximum of 8, so the surplus is cut and not kept for later.
    EXPECT_EQ(tickets(), 8);
    EXPECT_EQ(_model->user()->locale(), "fr");
}

TEST_F(ModelUserTest, UpdateReportsThePlayerToThePushBackEnd)
{
    auto push = PushPhone().install();
    auto user = _model->getClonedUser();
    user->setXp(300);
    user->setLocale("es");
    user->setPaiements(2);
    _model->update(user);

    // Returns the value from the first call with that name, so after several updates it still
    // gives the oldest one. Undefined means that no such call was made, which differs from a call
    // with an empty value.
    auto valueOf = [&push](const std::string& name) {
        for (const auto& call : push->calls)
            if (call.arguments.at(0) == Value(name))
                return call.arguments.at(1);
        return Value::undefined();
    };
    EXPECT_EQ(valueOf("level"), Value(3));
    EXPECT_EQ(valueOf("paiements"), Value(2));
    EXPECT_EQ(valueOf("lang"), Value("es"));
    EXPECT_EQ(valueOf("createdAt"), Value(static_cast<std::int32_t>(kNow)));
    EXPECT_EQ(valueOf("unlockedWorlds"), Value(1));
    // No social id yet: none is written.
    EXPECT_TRUE(valueOf("fbuid").isUndefined());

    // The first update sent no fbuid at all, so the first match found here belongs to this second
    // update.
    user->setNid("10203");
    _model->update(user);
    EXPECT_EQ(valueOf("fbuid"), Value("10203"));
}

TEST_F(ModelUserTest, TheTimerCreditsTheWholePeriodsAndSchedulesTheNextTicketAndTheNotification)
{
    auto push = PushPhone().install();
    // A ticket takes 600 s. 1250 s hold two whole periods, so 5 tickets become 7 and 50 s remain
    // towards the next.
    setTickets(5, 8, 1250);
    const double tsTicket = _model->user()->tsTicket();

    _model->startTicketTimer();

    EXPECT_EQ(tickets(), 7);
    // The stamp moves by the credited periods only, not up to the present. Setting it to now would
    // lose the 50 s already waited.
    EXPECT_EQ(_model->user()->tsTicket(), tsTicket + 1200);
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{EventUser::UPDATED, EventApplication::CMD_SAVE}));
    EXPECT_EQ(lastEvent<EventApplication>(EventApplication::CMD_SAVE)->dataValue(), Value(true));
    auto scheduled = push->named("sendLocalNotification");
    ASSERT_EQ(scheduled.size(), 1u);
    // 600 - 50 leaves 550 s, and the credit comes one second after that. Only one ticket is
    // missing, so the moment the tickets are full is also the moment of the next credit.
    EXPECT_EQ(scheduled[0].arguments.at(1), Value(static_cast<std::int32_t>(kNow + 551)));
    EXPECT_EQ(scheduled[0].arguments.at(0), Value("NOTIF_TICKETS"));
    EXPECT_EQ(scheduled[0].arguments.at(3), Value(NotificationList::UTM_NOTIF_TICKET));
    EXPECT_EQ(scheduled[0].arguments.at(5), Value(NotificationList::CODE_NOTIF_TICKETS));
    EXPECT_TRUE(_model->isTicketTimerArmed());

    // One second short of the credit nothing may arrive; the next second brings the eighth ticket,
    // and at the cap the timer disarms itself.
    advance(550);
    EXPECT_EQ(tickets(), 7);
    advance(1);
    EXPECT_EQ(tickets(), 8);
    EXPECT_FALSE(_model->isTicketTimerArmed());
    // Ten more periods go by and add nothing, because the timer is no longer armed.
    advance(6000);
    EXPECT_EQ(tickets(), 8);
}

TEST_F(ModelUserTest, WithTheGameLeftOpenOneTicketArrivesEachPeriodUpToTheCap)
{
    auto push = PushPhone().install();
    // The stamp is the present moment, so starting the timer credits nothing and only schedules.
    setTickets(2, 5, 0);

    _model->startTicketTimer();
    EXPECT_EQ(tickets(), 2);
    // Full after 601 s for the first ticket and 600 s for each of the two after it.
    auto scheduled = push->named("sendLocalNotification");
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].arguments.at(1), Value(static_cast<std::int32_t>(kNow + 601 + 1200)));

    advance(600);
    EXPECT_EQ(tickets(), 2);
    advance(1); // 601 s
    EXPECT_EQ(tickets(), 3);
    advance(599); // the next credit is due a period after the first ticket's time
    EXPECT_EQ(tickets(), 3);
    advance(1);
    EXPECT_EQ(tickets(), 4);
    // The credits fall at 601, 1201 and 1801 s. Because the stamp advances by exactly 600 each
    // time, the extra second is not added again for each ticket, and the last credit meets the
    // notification set for 601 + 1200.
    advance(600);
    EXPECT_EQ(tickets(), 5);
    EXPECT_FALSE(_model->isTicketTimerArmed());
    // Three credits, each with its notice and its save.
    int saves = 0;
    for (const auto& type : eventTypes())
        saves += type == EventApplication::CMD_SAVE ? 1 : 0;
    EXPECT_EQ(saves, 3);
    // The notification stayed as scheduled; reaching the cap stops the timer, which cancels it.
    EXPECT_EQ(push->named("sendLocalNotification").size(), 1u);
}

TEST_F(ModelUserTest, TicketsAboveTheCapFoundByTheCreditAreCappedAndSaved)
{
    // Written straight to the live player, since update would cap the 11 at once.
    _model->user()->setTicketsCount(11);

    _model->startTicketTimer();

    EXPECT_EQ(tickets(), 8);
    // At the cap no waiting time is carried over: the stamp is set to the present, and no timer is
    // needed.
    EXPECT_EQ(_model->user()->tsTicket(), static_cast<double>(kNow));
    EXPECT_EQ(eventTypes(), (std::vector<std::string>{EventUser::UPDATED, EventApplication::CMD_SAVE}));
    EXPECT_FALSE(_model->isTicketTimerArmed());
}

TEST_F(ModelUserTest, StopLevelUpAndCheckTicketToAdded)
{
    auto push = PushPhone().install();
    setTickets(5, 8, 0);
    _model->startTicketTimer();
    ASSERT_TRUE(_model->isTicketTimerArmed());

    // A level-up fills the tickets and stops the timer: nothing more arrives.
    auto user = _model->getClonedUser();
    // 100 xp is enough for level 2, so the checked update fills the tickets, and full tickets end
    // the pending credit together with its notification.
    user->setXp(100);
    _model->update(user, true);
    EXPECT_FALSE(_model->isTicketTimerArmed());
    EXPECT_EQ(push->named("cancelLocalNotification").back().arguments, (std::vector<Value>{110006}));

    // Without a pending credit the check only credits what is due.
    setTickets(5, 8, 700);
    // 700 s hold one whole period, so one ticket is added and 100 s remain. The call does not arm
    // a timer when none was running.
    _model->checkTicketToAdded();
    EXPECT_EQ(tickets(), 6);
    EXPECT_FALSE(_model->isTicketTimerArmed());
    // With one it restarts the timer.
    _model->startTicketTimer();
    // The stamp was 100 s old when the timer started, so 1400 s have now passed since it: two
    // whole periods, which take 6 to 8.
    advance(1300);
    _model->checkTicketToAdded();
    EXPECT_EQ(tickets(), 8);
}

TEST_F(ModelUserTest, ThePlayerRowSurvivesARestart)
{
    auto user = _model->getClonedUser();
    user->setXp(300);
    user->setSoftMoney(1234);
    // The quote, the comma and the brackets all have a meaning in SQL, so the name proves that
    // text values pass through the statement unchanged.
    user->setFName("O'Brien, (Jo)");
    user->setFbToken("token-1");
    user->setTicketsCount(4);
    user->setTsTicket(static_cast<double>(kNow - 30));
    _model->update(user);
    _model->saveDB();
    ASSERT_EQ(rows("SELECT id FROM users").size(), 1u);

    reopen();
    // Built by hand without buildDB, because the table must already be there from the first run.
    // create comes before pullDB, so the stored row replaces the fresh player's values.
    auto next = std::make_unique<ModelUser>();
    next->setStorage(_storage);
    next->setModelLevels(_levels);
    next->create();
    next->pullDB();

    const VOUser& pulled = *next->user();
    EXPECT_EQ(pulled.xp(), 300);
    EXPECT_EQ(pulled.level()->id(), 3);
    EXPECT_EQ(pulled.softMoney(), 1234);
    EXPECT_EQ(pulled.fName(), "O'Brien, (Jo)");
    EXPECT_EQ(pulled.fbToken(), "token-1");
    EXPECT_EQ(pulled.ticketsCount(), 4);
    EXPECT_EQ(pulled.tsTicket(), static_cast<double>(kNow - 30));
    EXPECT_EQ(pulled.did(), kMac);
    // Pulled unchanged, so a save writes nothing.
    auto before = rows("SELECT ts FROM users");
    // Moves the clock so that a needless write would leave a different ts and be noticed; without
    // it the comparison could pass by chance.
    _clock.advance(5);
    next->saveDB();
    EXPECT_EQ(rows("SELECT ts FROM users"), before);
}

TEST_F(ModelUserTest, TheCloudFormAppliesBackAndKeepsTheLocalToken)
{
    // The player has not been saved yet, and until a save there is no record to send. The same
    // holds after cloud data was applied, as checked further down.
    EXPECT_TRUE(_model->getCloudData().empty());
    auto user = _model->getClonedUser();
    user->setXp(600);
    user->setHardMoney(99);
    user->setAid("cloud-7");
    user->setNid("fb-1");
    user->setFbToken("secret");
    _model->update(user);
    _model->saveDB();
    Value cloud = _model->getCloudData();
    ASSERT_EQ(cloud.size(), 1u);
    // The token is blanked in the cloud form, so applying that form later must not wipe the one
    // held on the device.
    EXPECT_EQ(cloud.at(0).get("fbToken"), Value(""));

    // Another game's data, without identities: the ones of this device stay.
    Value other = cloud;
    other.items()[0].set("aid", "");
    other.items()[0].set("nid", "");
    other.items()[0].set("xp", 80);
    _model->setCloudData(other);

    // Empty identities in the cloud record leave the local ones in place, while the progress is
    // taken over as it comes. The level is worked out anew: 80 xp gives level 2, down from 4.
    const VOUser& applied = *_model->user();
    EXPECT_EQ(applied.xp(), 80);
    EXPECT_EQ(applied.level()->id(), 2);
    EXPECT_EQ(applied.hardMoney(), 99);
    EXPECT_EQ(applied.aid(), "cloud-7");
    EXPECT_EQ(applied.nid(), "fb-1");
    EXPECT_EQ(applied.fbToken(), "secret");
    EXPECT_TRUE(_model->getCloudData().empty());
    EXPECT_EQ(eventTypes().size(), 1u); // the update's notice only
    // Applied cloud data counts as a change, so this save does write the row, unlike the save
    // after a plain pull.
    _model->saveDB();
    EXPECT_EQ(rows("SELECT xp FROM users").at(0).get("xp").asInt(), 80);
}

TEST_F(ModelUserTest, AnEmptyCloudListLeavesAFreshPlayer)
{
    auto user = _model->getClonedUser();
    user->setXp(600);
    user->setAid("cloud-7");
    _model->update(user);

    // An empty array and a null value are treated alike. Unlike a record with an empty aid, which
    // keeps the local one, a list without records starts a new player: the aid is gone and only
    // the device's did is filled in.
    for (const Value& list : {Value::array(), Value()}) {
        _model->setCloudData(list);
        EXPECT_EQ(_model->user()->xp(), 0);
        EXPECT_EQ(_model->user()->level()->id(), 1);
        EXPECT_EQ(_model->user()->aid(), "");
        EXPECT_EQ(_model->user()->did(), kMac);
    }
}

TEST_F(ModelUserTest, UpdateFBDataTakesTheProfileAndLeavesWhatItLacks)
{
    // The profile below has no email key, so this value shows that a missing key leaves its field
    // alone.
    _model->user()->setEmail("kept@example.org");
    _model->updateFBData(Value::object({{"id", "1002"},
                                        {"first_name", "Ada"},
                                        {"last_name", "Byron"},
                                        {"locale", "en_GB"},
                                        {"accessToken", "t"}}));
    const VOUser& user = *_model->user();
    EXPECT_EQ(user.nid(), "1002");
    EXPECT_EQ(user.fName(), "Ada");
    EXPECT_EQ(user.lName(), "Byron");
    EXPECT_EQ(user.locale(), "en_GB");
    EXPECT_EQ(user.fbToken(), "t");
    EXPECT_EQ(user.email(), "kept@example.org");
    // Profile data is written into the live player directly and without a notice, so other parts
    // learn of it only through a later update.
    EXPECT_TRUE(_events.empty());

    // Clears the social id and the token but keeps the names. The reference taken above still sees
    // the result, because the live player is changed in place.
    _model->resetFBData();
    EXPECT_EQ(user.nid(), "");
    EXPECT_EQ(user.fbToken(), "");
    EXPECT_EQ(user.fName(), "Ada");
}

} // namespace
} // namespace bramble::test
