/*
 * Plays races from launch to finish through the two race commands, on models filled from the
 * game's data files, and checks the player, the stored race, the tracker and the order of screen
 * and save requests. A launch spends tickets, decides the outcome at once and hands it to the race
 * screen as data; a finish takes that outcome back, or one the test builds, and pays it.
 * Randomness is a global source installed by pointer, so tests swap it to fix an outcome and put
 * the fixture's own back. The clock is driven by hand for ticket refills and touch.
 */
#include "controllers/commands/CmdVantelBase.hpp"
#include "controllers/commands/build/datas/DataBuilderRace.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "controllers/commands/race/CmdFinishRace.hpp"
#include "controllers/commands/race/CmdLaunchRace.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelMarketing.hpp"
#include "tracking/TrackerManager.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/mvc/CommandMap.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"
#include "game/managers/pub/ScriptedAdNetworks.hpp"
#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "support/GameState.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// Stands in for the marketing model and counts the checks instead of running them, so a test can
// tell that a finish asks for exactly one.
class CountingMarketing : public ModelMarketing {
public:
    void checkMarketing() override { ++checks; }
    int checks = 0;
};

// The game's models filled from its data files on one bus, the two race commands mapped on it,
// and what they send heard: requests as "type class layer transition", saves as "save DATA".
class RaceCommandsTest : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        // Installed before the base set-up, so that whatever draws numbers while the models are
        // filled already uses the fixed seed.
        platform::installRandom(&random);
        GameCommandsFixture::SetUp();
        state->injector->mapValue<ModelMarketing>(marketing);
        commands->mapEvent<CmdLaunchRace, EventRace>(EventRace::CMD_LAUNCH);
        commands->mapEvent<CmdFinishRace, EventRace>(EventRace::CMD_FINISH);
        for (const char* type : {EventUI::CMD_BUILD_WAITING, EventUI::CMD_BUILD_TICKETS, EventUI::CMD_BUILD_RACE,
                                 EventUI::CMD_BUILD_RACE_RESULT, EventUI::CMD_BUILD_LEVEL_UP})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
                // The cast gives null for the other kinds of request, so those leave the last race
                // data in place. The same holds for the result data below.
                if (auto race = std::dynamic_pointer_cast<DataBuilderRace>(ui.dataBuilder()))
                    raceData = race;
                if (auto result = std::dynamic_pointer_cast<DataBuilderRaceResult>(ui.dataBuilder()))
                    resultData = result;
            });
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            // The event's data is turned into a number, so a save sent with true is heard as "save
            // 1".
            heard.push_back("save " + std::to_string(static_cast<EventApplication&>(event).dataValue().toInt()));
        });
        user = state->get<ModelUser>();
        ASSERT_NE(user->user(), nullptr);
        // A ranked race of the data files with its opponent.
        for (const auto& race : state->get<ModelRaces>()->races())
            if (race->opponent() && race->opponent()->animal() && race->ticketCost() > 0 && race->type() == "ranked") {
                // The first match is enough. The ticket cost must be above zero for spending to be
                // visible, and the opponent needs an animal because a launch without one is
                // refused.
                ranked = race;
                break;
            }
        ASSERT_NE(ranked, nullptr);
    }

    void TearDown() override
    {
        // The base is torn down while the seeded source is still installed. The global pointer is
        // cleared afterwards, because it points at a member of this fixture and must not outlive
        // it.
        GameCommandsFixture::TearDown();
        platform::installRandom(nullptr);
    }

    // Changes the count on a clone and passes it through the model's update, leaving the refill
    // stamp as it was.
    void setTickets(int count)
    {
        auto clone = user->getClonedUser();
        clone->setTicketsCount(count);
        user->update(clone);
    }

    // The result is left out for a launch, which decides its own, and given for a finish. Either
    // pointer may be null, which the refusal tests use.
    void send(const char* type, std::shared_ptr<VORace> race, std::shared_ptr<VORaceResult> result = nullptr)
    {
        EventRace request(type, nullptr, std::move(race), std::move(result));
        state->bus->dispatchEvent(request);
    }

    // Builds the same text as the listener in the set-up; the two formats have to stay alike or no
    // comparison would match.
    std::string screen(const char* type, const char* clazz, const char* layer, const char* transition) const
    {
        return std::string(type) + " " + clazz + " " + layer + " " + transition;
    }

    bool touchable() const { return _stage->touchable(); }

    // A racer of nothing: every skill 0.
    static std::shared_ptr<VOPlayer> nobody() { return std::make_shared<VOPlayer>(); }

    // A fixed seed makes the races repeat from run to run. The commands reach this object through
    // a raw global pointer.
    platform::SeededRandom random{7};
    std::shared_ptr<CountingMarketing> marketing = std::make_shared<CountingMarketing>();
    std::shared_ptr<ModelUser> user;
    // Comes from the races model and is shared with it, so tests that need other rewards, types or
    // opponents work on a clone.
    std::shared_ptr<VORace> ranked;
    std::vector<std::string> heard;
    // Holds the data of the latest race screen request and is not cleared between launches, so a
    // refused launch would leave the earlier one here.
    std::shared_ptr<DataBuilderRace> raceData;
    std::shared_ptr<DataBuilderRaceResult> resultData;
};

TEST_F(RaceCommandsTest, LaunchSpendsTheTicketsDecidesTheRaceSavesAndAsksForTheRaceScreen)
{
    struct Case {
        const char* name;
        int extra; // tickets held beyond the cost
        bool full; // the maximum held instead
    };
    const int max = user->user()->maxTickets();
    // The maximum must exceed the cost, or holding exactly the cost would be the same case as
    // holding full tickets.
    ASSERT_GT(max, ranked->ticketCost());
    for (const Case& c : {Case{"exactly the cost", 0, false}, Case{"more than the cost", 1, false}, Case{"full tickets", 0, true}}) {
        SCOPED_TRACE(c.name);
        const int held = c.full ? max : ranked->ticketCost() + c.extra;
        setTickets(held);
        // The last refill a little while ago: nothing is due at launch.
        const double refilled = static_cast<double>(kNow - 10);
        // Only the refill stamp is changed here; the clone is taken after the tickets were set and
        // so carries them along.
        auto before = user->getClonedUser();
        before->setTsTicket(refilled);
        user->update(before);
        // Armed beforehand, so that the check below sees the launch itself stop the timer.
        user->startTicketTimer();
        heard.clear();
        tracker->events.clear();

        send(EventRace::CMD_LAUNCH, ranked);

        EXPECT_EQ(user->user()->ticketsCount(), held - ranked->ticketCost());
        // Full tickets: the refill period starts with this race.
        EXPECT_EQ(user->user()->tsTicket(), c.full ? static_cast<double>(kNow) : refilled);
        EXPECT_FALSE(user->isTicketTimerArmed()) << "the refill waits for the finish";
        EXPECT_EQ(heard, (std::vector<std::string>{
                             screen(EventUI::CMD_BUILD_WAITING, "ViewWaiting", "screen", "RightToLeft"),
                             "save 1",
                             screen(EventUI::CMD_BUILD_RACE, "ViewRace", "screen", "RightToLeft"),
                         }));
        // A launch reports a single event, whose id is 45000 plus the track's id.
        EXPECT_EQ(tracker->ids(), std::vector<int>{45000 + ranked->trackId()});
        EXPECT_FALSE(touchable()) << "the race screen gives touch back";
        ASSERT_NE(raceData, nullptr);
        EXPECT_EQ(raceData->race, ranked);
        EXPECT_EQ(raceData->world, state->get<ModelWorlds>()->getWorldById(ranked->world()));
        ASSERT_NE(raceData->raceResult, nullptr);
        // The rival is the race's own opponent object, whereas the player's animal is compared by
        // id because the model hands out clones.
        EXPECT_EQ(raceData->raceResult->player2(), ranked->opponent());
        ASSERT_NE(raceData->raceResult->player1()->animal(), nullptr);
        EXPECT_EQ(raceData->raceResult->player1()->animal()->id(), state->get<ModelAnimals>()->getClonedAnimal()->id());
        EXPECT_TRUE(raceData->raceResult->player1()->skills().empty());
        // Only sponsors unlocked for the world of this race take part, so their number is compared
        // with the model's answer for that world.
        EXPECT_EQ(raceData->raceResult->player1()->sponsors().size(),
                  state->get<ModelSponsors>()->getClonedUnlockedSponsorsByWorld(ranked->world()).size());
    }
}

TEST_F(RaceCommandsTest, TheSameSeedDecidesTheSameRaceAndEachLaunchDecidesAnew)
{
    // Filled once for both launches. If the second were refused for lack of tickets, the race data
    // would still hold the first result and the check for two distinct objects would fail.
    setTickets(user->user()->maxTickets());
    std::vector<std::shared_ptr<VORaceResult>> decided;
    for (int launch = 0; launch < 2; ++launch) {
        platform::SeededRandom seeded(42);
        // The source lives only for one pass of the loop, so the fixture's own must be installed
        // again before the pass ends.
        platform::installRandom(&seeded);
        send(EventRace::CMD_LAUNCH, ranked);
        platform::installRandom(&random);
        ASSERT_NE(raceData, nullptr);
        decided.push_back(raceData->raceResult);
    }
    // Two separate results with equal scores and combos show that each launch decides anew and
    // that the seed alone settles the outcome.
    ASSERT_NE(decided[0], decided[1]);
    EXPECT_EQ(decided[0]->totalScorePlayer1(), decided[1]->totalScorePlayer1());
    EXPECT_EQ(decided[0]->totalScorePlayer2(), decided[1]->totalScorePlayer2());
    EXPECT_EQ(decided[0]->comboPlayer1(), decided[1]->comboPlayer1());
    EXPECT_EQ(decided[0]->comboPlayer2(), decided[1]->comboPlayer2());
}

TEST_F(RaceCommandsTest, AfterALaunchOnFullTicketsTheFirstTicketComesBackOnePeriodAfterTheLaunch)
{
    setTickets(user->user()->maxTickets());
    send(EventRace::CMD_LAUNCH, ranked);
    ASSERT_NE(raceData, nullptr);
    const int left = user->user()->ticketsCount();
    // The race lasts 300 s, and 299 s more makes 599 s since the launch, when nothing is due yet.
    // Two more seconds reach 601, where the ticket has come back. Had the period started at the
    // finish, it would not be due until 900 s.
    advance(300);
    send(EventRace::CMD_FINISH, ranked, raceData->raceResult);
    // A gained level fills the tickets, which would spoil the counting below, so this is ruled out
    // first.
    ASSERT_EQ(user->user()->ticketsCount(), left) << "no level gained";
    advance(299);
    EXPECT_EQ(user->user()->ticketsCount(), left);
    // The refill's timer fires a second past the due time.
    advance(2);
    EXPECT_EQ(user->user()->ticketsCount(), left + 1);
}

TEST_F(RaceCommandsTest, TooFewTicketsOpensTheTicketsPopupAndSpendsNothing)
{
    // One ticket below the cost is the closest count that must still be refused.
    setTickets(ranked->ticketCost() - 1);
    const double tsTicket = user->user()->tsTicket();

    send(EventRace::CMD_LAUNCH, ranked);

    EXPECT_EQ(user->user()->ticketsCount(), ranked->ticketCost() - 1);
    EXPECT_EQ(user->user()->tsTicket(), tsTicket);
    EXPECT_EQ(heard, std::vector<std::string>{screen(EventUI::CMD_BUILD_TICKETS, "ViewTickets", "popup", "RightToLeft")});
    EXPECT_TRUE(tracker->ids().empty());
    EXPECT_FALSE(touchable());
    // The popup request leaves touch locked, and a full second is already enough to release it.
    advance(1);
    EXPECT_TRUE(touchable()) << "touch comes back after 1 s";
}

TEST_F(RaceCommandsTest, ARaceWithoutARivalIsRefusedWithAWarningAndSpendsNothing)
{
    auto noOpponent = ranked->cloneAsVORace();
    noOpponent->setOpponent(nullptr);
    auto noAnimal = ranked->cloneAsVORace();
    noAnimal->opponent()->setAnimal(nullptr);
    struct Case {
        const char* name;
        std::shared_ptr<VORace> race;
    };
    // With full tickets a refusal can only be due to the missing race, opponent or animal, not to
    // the price.
    setTickets(user->user()->maxTickets());
    for (const Case& c : {Case{"no race", nullptr}, Case{"no opponent", noOpponent}, Case{"no opponent animal", noAnimal}}) {
        SCOPED_TRACE(c.name);
        logger->lines.clear();
        send(EventRace::CMD_LAUNCH, c.race);
        // The log is emptied for each case, so this asks for one warning per refused launch.
        EXPECT_EQ(logger->count("w:"), 1u);
        EXPECT_EQ(user->user()->ticketsCount(), user->user()->maxTickets());
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(tracker->ids().empty());
        // Unlike a launch with too few tickets, a refused race must not lock touch even for a
        // moment.
        EXPECT_TRUE(touchable());
    }
}

TEST_F(RaceCommandsTest, FinishCountsTheOutcomePaysItReportsItSavesAndAsksForTheResultScreen)
{
    // Against a racer without skills this opponent decides the outcome: it wins as the first
    // player and makes that player lose as the second.
    auto strong = ranked->opponent();
    struct Case {
        const char* name;
        std::shared_ptr<VOPlayer> player1, player2;
        std::string type;
        int soft, hard; // winner rewards; the loser's are 3 and 0
        std::vector<int> counters; // win, lose, draw
        std::vector<int> ids;
    };
    const int track = ranked->trackId();
    // The expected ids follow from the case: 70000 appears when soft money is paid, 70001 when
    // hard money is, 55000 plus the track for a win and 60000 plus the track only for a ranked
    // win. A loss and a draw both report 50000 plus the track and pay the loser's 3 soft.
    const std::vector<Case> cases = {
        {"ranked win", strong, nobody(), "ranked", 20, 2, {1, 0, 0}, {70000, 70001, 55000 + track, 60000 + track}},
        {"free win", strong, nobody(), "free", 20, 0, {1, 0, 0}, {70000, 55000 + track}},
        {"win of nothing", strong, nobody(), "ranked", 0, 0, {1, 0, 0}, {55000 + track, 60000 + track}},
        {"tutorial win", strong, nobody(), "ftu", 0, 0, {1, 0, 0}, {55000 + track}},
        {"loss", nobody(), strong, "ranked", 20, 2, {0, 1, 0}, {70000, 50000 + track}},
        {"draw", nobody(), nobody(), "ranked", 20, 2, {0, 0, 1}, {70000, 50000 + track}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        tracker->events.clear();
        // With no tickets held a refill is due to run, so the finish has a reason to arm the
        // timer.
        setTickets(0);
        auto race = ranked->cloneAsVORace();
        race->setType(c.type);
        // The counters start from zero in every case, so the outcome shows as a single 1 whatever
        // the earlier cases left in the model.
        race->setWin(0);
        race->setLose(0);
        race->setDraw(0);
        race->setRewardSoftWinner(c.soft);
        race->setRewardHardWinner(c.hard);
        // Winner and loser gain the same single point, so one check on experience serves all the
        // outcomes.
        race->setRewardXPWinner(1);
        race->setRewardSoftLoser(3);
        race->setRewardHardLoser(0);
        race->setRewardXPLoser(1);
        // The outcome is drawn while the result is built. With every draw at zero, chance favours
        // neither side, and two racers of nothing end level, which the draw case needs. The seeded
        // source returns right after, before this one goes out of scope.
        platform::ScriptedRandom zeros(std::vector<double>(16, 0.0));
        platform::installRandom(&zeros);
        auto result = std::make_shared<VORaceResult>(c.player1, c.player2, 0);
        platform::installRandom(&random);
        // A clone, because the finish changes the player and the payment is measured against the
        // earlier balance.
        const auto before = user->getClonedUser();
        const int checks = marketing->checks;

        send(EventRace::CMD_FINISH, race, result);

        const bool won = c.counters[0] == 1;
        const auto after = user->user();
        // With 20 for the winner, a win adds 20, while the loss and the draw add 3.
        EXPECT_EQ(after->softMoney(), before->softMoney() + (won ? c.soft : 3));
        EXPECT_EQ(after->hardMoney(), before->hardMoney() + (won ? c.hard : 0));
        EXPECT_EQ(after->xp(), before->xp() + 1);
        // The race that was sent is a clone, so its counters are looked up by id to show that the
        // command stored them in the model.
        auto stored = state->get<ModelRaces>()->getRaceById(race->id());
        EXPECT_EQ((std::vector<int>{stored->win(), stored->lose(), stored->draw()}), c.counters);
        EXPECT_EQ(tracker->ids(), c.ids);
        // The amounts are checked by event id, as the number of events differs between cases. The
        // score is carried by the event sent when the race was not won.
        for (const auto& event : tracker->events) {
            if (event.eid == 70000) {
                EXPECT_EQ(event.payload["amount"].toInt(), won ? c.soft : 3);
            } else if (event.eid == 70001) {
                EXPECT_EQ(event.payload["amount"].toInt(), c.hard);
            } else if (event.eid == 50000 + track) {
                EXPECT_EQ(event.payload["value"].toInt(), result->totalScorePlayer1());
            }
        }
        EXPECT_EQ(marketing->checks, checks + 1);
        EXPECT_TRUE(user->isTicketTimerArmed()) << "the refill runs again";
        // The waiting screen comes first and the save is asked for before the result screen.
        EXPECT_EQ(heard, (std::vector<std::string>{
                             screen(EventUI::CMD_BUILD_WAITING, "ViewWaiting", "screen", "RightToLeft"),
                             "save 1",
                             screen(EventUI::CMD_BUILD_RACE_RESULT, "ViewRaceResult", "screen", "none"),
                         }));
        ASSERT_NE(resultData, nullptr);
        EXPECT_EQ(resultData->raceResult, result);
        // The result screen must be given the race with its updated counters, not the one the
        // request started from.
        EXPECT_EQ((std::vector<int>{resultData->race->win(), resultData->race->lose(), resultData->race->draw()}),
                  c.counters);
        EXPECT_EQ(resultData->world, state->get<ModelWorlds>()->getWorldById(race->world()));
        ASSERT_NE(resultData->user, nullptr);
        EXPECT_EQ(resultData->user->softMoney(), after->softMoney());
        EXPECT_NE(resultData->user, after) << "a clone";
    }
}

TEST_F(RaceCommandsTest, ExperiencePastALevelPaysTheLevelFillsTheTicketsAndOpensThePopupFirst)
{
    setTickets(0);
    const auto before = user->getClonedUser();
    ASSERT_TRUE(before->level().has_value());
    auto race = ranked->cloneAsVORace();
    // Large enough to pass at least one level whatever experience the data files give the player.
    // The race's own money rewards are zero, so any gain below must come from the level.
    race->setRewardXPWinner(1'000'000);
    race->setRewardSoftWinner(0);
    race->setRewardHardWinner(0);
    auto result = std::make_shared<VORaceResult>(ranked->opponent(), nobody(), 0);
    // Chance is not scripted here, so the win is confirmed first; the experience above is set for
    // the winner only.
    ASSERT_TRUE(result->win());

    send(EventRace::CMD_FINISH, race, result);

    const auto after = user->user();
    ASSERT_TRUE(after->level().has_value());
    EXPECT_GT(after->level()->id(), before->level()->id());
    // The two balances are added because a level may pay in either kind of money.
    EXPECT_GT(after->softMoney() + after->hardMoney(), before->softMoney() + before->hardMoney());
    EXPECT_EQ(after->ticketsCount(), after->maxTickets());
    const auto popup = std::find(heard.begin(), heard.end(),
                                 screen(EventUI::CMD_BUILD_LEVEL_UP, "ViewLevelUp", "popup", "RightToLeft"));
    const auto result_screen = std::find(heard.begin(), heard.end(),
                                         screen(EventUI::CMD_BUILD_RACE_RESULT, "ViewRaceResult", "screen", "none"));
    // Both must be found before their places are compared. A missing result screen would stand at
    // the end of the list, and the popup would then seem to come before it.
    ASSERT_NE(popup, heard.end());
    ASSERT_NE(result_screen, heard.end());
    EXPECT_LT(popup, result_screen);
}

TEST_F(RaceCommandsTest, AFinishWithoutItsRaceOrOutcomeIsRefusedWithAWarning)
{
    auto result = std::make_shared<VORaceResult>(ranked->opponent(), nobody(), 0);
    const int soft = user->user()->softMoney();
    // The first pass sends an outcome without its race, the second a race without its outcome.
    for (bool raceMissing : {true, false}) {
        logger->lines.clear();
        send(EventRace::CMD_FINISH, raceMissing ? nullptr : ranked, raceMissing ? result : nullptr);
        EXPECT_EQ(logger->count("w:"), 1u);
        // The balance is compared with the one read before the loop, so neither pass may pay
        // anything.
        EXPECT_EQ(user->user()->softMoney(), soft);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(touchable());
    }
}

// The launch first drops an interstitial still on screen, which gives touch back before the
// race takes it.
TEST_F(RaceCommandsTest, TheLaunchDropsAnInterstitialStillHeld)
{
    testing_support::PhoneAds ads;
    ads.initialize();
    int cancels = 0;
    // The second callback counts cancels. It is expected to stay at zero, since dropping an
    // interstitial already on screen is not a cancel.
    ManagerMoPub::getInstance().showInterstitial(nullptr, [&] { ++cancels; });
    // The loaded notice is what brings the interstitial on screen; the assertion after it makes
    // sure that the launch really has something to drop.
    ads.interstitials->last()->notify(platform::device::InterstitialAd::Notice::Loaded);
    ASSERT_TRUE(ManagerMoPub::getInstance().isShowing());
    // Five tickets have to cover the cost of the ranked race, or the launch would end in the
    // tickets popup.
    setTickets(5);
    send(EventRace::CMD_LAUNCH, ranked);
    EXPECT_FALSE(ManagerMoPub::getInstance().holdsInterstitial());
    EXPECT_EQ(cancels, 0) << "a shown interstitial has no callbacks left";
    // The race screen request comes last, so dropping the interstitial did not stop the launch.
    EXPECT_EQ(heard.back(), screen("UIEvent.CMD_BUILD_RACE", "ViewRace", "screen", "RightToLeft"));
}

} // namespace
} // namespace bramble::test
