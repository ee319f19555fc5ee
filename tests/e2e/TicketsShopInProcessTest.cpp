// The tickets pop-up and the credits shop in the whole game, by presses: the header's tickets
// button opens the pop-up, its buy button opens the shop when the gems are short (the shop's
// cloud prompt cancelled gives touch back), and refills when they are enough, switching the open
// pop-up to full; closing it asks for the ad pop-up.
#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/ViewCredits.hpp"
#include "views/components/ViewDialog.hpp"
#include "views/components/ViewTickets.hpp"
#include "views/components/uis/UIButton.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;

[[noreturn]] void refill(const fs::path& folder)
{
    InProcessGame::Options options;
    options.storageDir = folder;
    options.tutorialDone = true;
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_TICKETS,
                                 EventUI::CMD_BUILD_CREDITS, EventUI::CMD_BUILD_TICKETS_PUB,
                                 bramble::EventTicket::CMD_BUY, bramble::EventApplication::CMD_SAVE});
    Findings found(game);
    e2e::openHome(game, found);
    auto users = game.context()->injector().getInstance<bramble::ModelUser>();
    found.require(users->user() != nullptr, "no player");
    const int max = users->user()->maxTickets();
    found.require(max >= 8, "fewer than 8 tickets at most");
    const auto hold = [&](int hard) {
        auto user = users->getClonedUser();
        user->setTicketsCount(max - 8);
        user->setHardMoney(hard);
        user->setTsTicket(static_cast<double>(bramble::getTimeStamp()));
        user->setFtu(1);
        users->update(user);
    };
    hold(79);
    const auto untilTouch = [&] { found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back"); };

    e2e::pressShown(game, found, "ticket");
    found.require(game.runUntil([] { return popupOf<bramble::ViewTickets>() != nullptr; }), "no tickets pop-up");
    game.frames(45);
    untilTouch();
    auto popup = popupOf<bramble::ViewTickets>();
    const int price = bramble::ConfigApplication::TICKET_PRICE();
    found.expectEq(popup->fieldText("sBtnBuy.txtPrice"), std::to_string(8 * price), "the refill's price");
    const std::string count = popup->fieldText("txtCount");
    found.expect(count == "00:10:00" || count.starts_with("00:09:5"), "the countdown reads " + count);

    // One gem short: the shop is asked for; its cloud is not there, and Cancel gives touch back.
    hold(8 * price - 1);
    e2e::pressShown(game, found, "tickets_buy");
    found.require(game.runUntil([&] { return game.count(EventUI::CMD_BUILD_CREDITS) == 1; }), "no shop asked for");
    found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() != nullptr; }, InProcessGame::kFrameSeconds, 1200),
                  "no prompt of the cloud");
    game.frames(45);
    e2e::pressShown(game, found, "dialog_button_1");
    found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() == nullptr; }), "the prompt stayed up");
    untilTouch();
    found.expect(popupOf<bramble::ViewCredits>() == nullptr, "a shop opened without its cloud");
    found.expectEq(users->user()->hardMoney(), 8 * price - 1, "the gems after the shop path");
    found.expectEq(users->user()->ticketsCount(), max - 8, "the tickets after the shop path");
    found.require(popupOf<bramble::ViewTickets>() == popup, "the tickets pop-up left");

    // Exactly the price: refilled, nothing left, the pop-up full and still open.
    game.frames(30);
    hold(8 * price);
    const std::size_t saves = game.count(bramble::EventApplication::CMD_SAVE);
    e2e::pressShown(game, found, "tickets_buy");
    game.frames(10);
    untilTouch();
    found.expectEq(users->user()->ticketsCount(), max, "the tickets after the refill");
    found.expectEq(users->user()->hardMoney(), 0, "the gems after the refill");
    found.expect(game.count(bramble::EventApplication::CMD_SAVE) > saves, "the refill was not saved");
    found.require(popupOf<bramble::ViewTickets>() == popup, "the refill closed the pop-up");
    found.expect(!popup->fieldVisible("sBtnBuy"), "the buy button still shows once full");
    found.expect(!e2e::focusCentre(game, "tickets_buy"), "a hidden buy button can still be pressed");
    found.expect(!popup->ticking(), "the countdown runs once full");

    // Closed by its close button: the ad pop-up is asked for just after the slide.
    e2e::tapMiddle(game, found, popup->btnClose().get(), "close button");
    found.require(game.runUntil([&] { return game.count(EventUI::CMD_BUILD_TICKETS_PUB) == 1; }),
                  "no ad pop-up asked for");
    found.expect(popupOf<bramble::ViewTickets>() == nullptr, "the pop-up stayed");
    found.done();
}

TEST(TicketsShopInProcess, TheHeadersTicketsButtonOpensThePopupWhoseBuyButtonRefillsOrAsksForTheShop)
{
    testing_support::TempDir dir;
    EXPECT_EXIT(refill(dir.path() / "save"), ::testing::ExitedWithCode(0), "");
}

} // namespace
