/*
 * Runs the ticket purchase and the command that builds the tickets popup against real game models,
 * and compares everything they send as short text lines in the order heard. A test first puts the
 * player into a known state with holds, which also empties the heard lines, then dispatches one
 * request and reads the player again. A refill either pays and saves or leaves the player
 * untouched and asks for the shop. Time moves only when a test advances it, which is how the
 * delayed return of touch is checked.
 */
#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/CmdBuildViewTickets.hpp"
#include "controllers/commands/build/datas/DataBuilderTickets.hpp"
#include "controllers/commands/pack/CmdBuyTickets.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/getTimeStamp.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Lines = std::vector<std::string>;

// The base fixture supplies the build command, its data and the bus; this class adds the purchase
// and listens to what it sends.
class TicketsCommandsTest : public BuildViewFixture<CmdBuildViewTickets, DataBuilderTickets> {
protected:
    TicketsCommandsTest() : BuildViewFixture(EventUI::CMD_BUILD_TICKETS, "popupTickets") {}

    void SetUp() override
    {
        BuildViewFixture::SetUp();
        // The purchase ends in a save, so the save database is built before any test runs.
        state->save->buildDB();
        commands->mapEvent<CmdBuyTickets, EventTicket>(EventTicket::CMD_BUY);
        // The shop is not opened here; its request is only written down with view, layer and
        // transition, which is enough to check where the player would be sent.
        state->bus->addEventListener(EventUI::CMD_BUILD_CREDITS, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
        });
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            heard.push_back("save " + platform::toJson(static_cast<EventApplication&>(event).dataValue()));
        });
        state->bus->addEventListener(EventUser::UPDATED, [this](platform::Event&) { heard.push_back("updated"); });
        users = state->get<ModelUser>();
        // A round price keeps the sums easy to follow: every missing ticket costs 10.
        ConfigApplication::setTICKET_PRICE(10);
    }
    void TearDown() override
    {
        // The model is released before the base fixture takes down the state it came from.
        users.reset();
        ConfigApplication::reset();
        BuildViewFixture::TearDown();
    }

    // The current period started `ago` seconds back, so no ticket is due yet.
    void holds(int tickets, int max, int hard, double ago = 5)
    {
        const double tsTicket = static_cast<double>(getTimeStamp()) - ago;
        auto user = users->getClonedUser();
        user->setMaxTickets(max);
        user->setTicketsCount(tickets);
        user->setHardMoney(hard);
        user->setTsTicket(tsTicket);
        // The player is changed on a clone and handed back through the model. The heard lines are
        // cleared afterwards, so that notices caused by this preparation are not counted as the
        // command's.
        users->update(user);
        heard.clear();
    }

    void buy()
    {
        EventTicket request(EventTicket::CMD_BUY, nullptr);
        state->bus->dispatchEvent(request);
    }

    // Looks up the model's current player on every call, so a check after a purchase does not read
    // an object held from before it.
    const VOUser& user() const { return *users->user(); }

    std::shared_ptr<ModelUser> users;
};

// The worked figures: 8 missing at 10 cost 80; a balance of exactly the cost is enough.
TEST_F(TicketsCommandsTest, ARefillFillsTheTicketsForTheirPriceAndSavesANewVersion)
{
    struct Case {
        int tickets, max, hard, hardAfter;
    };
    // In the third case 3 missing tickets cost 30 and empty the balance; in the fourth a single
    // missing ticket costs 10, so 1000 becomes 990. The price follows the missing tickets, not the
    // maximum.
    const std::vector<Case> cases{
        {0, 8, 100, 20},
        {0, 8, 80, 0},
        {5, 8, 30, 0},
        {7, 8, 1000, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " of " + std::to_string(c.max) + " with " + std::to_string(c.hard));
        holds(c.tickets, c.max, c.hard);
        // The timer is armed on purpose, otherwise finding it disarmed after the purchase would
        // prove nothing.
        users->startTicketTimer();
        ASSERT_TRUE(users->isTicketTimerArmed());
        heard.clear();
        advance(2);
        buy();
        EXPECT_EQ(user().ticketsCount(), c.max);
        EXPECT_EQ(user().hardMoney(), c.hardAfter);
        // The old period began at least five seconds back, so a stamp equal to the present can
        // only come from the purchase.
        EXPECT_EQ(user().tsTicket(), static_cast<double>(getTimeStamp()));
        EXPECT_FALSE(users->isTicketTimerArmed()) << "no credit pending once full";
        EXPECT_EQ(heard, (Lines{"updated", "save true"}));
        EXPECT_TRUE(_stage->touchable());
    }
}

// One unit short changes nothing and asks for the shop; touch comes back a second later.
TEST_F(TicketsCommandsTest, OneUnitShortOpensTheShopAndChangesNothing)
{
    // A full refill costs 80, so 79 is the largest balance that must be refused.
    holds(0, 8, 79, 20);
    const double start = user().tsTicket();
    buy();
    EXPECT_EQ(heard, Lines{"UIEvent.CMD_BUILD_CREDITS ViewCredits popup SHOW"});
    EXPECT_EQ(user().ticketsCount(), 0);
    EXPECT_EQ(user().hardMoney(), 79);
    EXPECT_EQ(user().tsTicket(), start);
    EXPECT_FALSE(_stage->touchable());
    // Touch is still locked right after the request, and the extra tenth steps just past the one
    // second delay.
    advance(1.1);
    EXPECT_TRUE(_stage->touchable());
}

TEST_F(TicketsCommandsTest, ThePopupShowsACopyOfThePlayerWithTheRequestsTransition)
{
    holds(3, 8, 50);
    // The transition is given in the request and must come out unchanged in the line that shows
    // the view.
    EventUI build(EventUI::CMD_BUILD_TICKETS, nullptr, ViewClass("ViewTickets"), nullptr, "popup", "RightToLeft");
    state->bus->dispatchEvent(build);
    EXPECT_EQ(heard, Lines{"UIEvent.SHOW ViewTickets popup RightToLeft"});
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->user, nullptr);
    // The pointers must differ while the ticket count agrees, so the popup cannot alter the
    // model's player through its data.
    EXPECT_NE(data->user, users->user()) << "a copy";
    EXPECT_EQ(data->user->ticketsCount(), 3);
    EXPECT_FALSE(_stage->touchable());
    advance(1.1);
    EXPECT_TRUE(_stage->touchable());
}

} // namespace
} // namespace bramble::test
