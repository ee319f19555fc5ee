// An item bought for delivery, the game stopped, and the game started again once the delivery
// time is over: the end pop-up shows, the item is owned, and a later start shows and pays
// nothing again.
#include "consts/MoneysList.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"
#include "views/mediators/StageMediator.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;

constexpr double kFirstStartMs = 1'700'000'000'000.0;

struct Phase {
    fs::path folder;
    double wallStartMs = kFirstStartMs;
};

// The game on the folder, started to home, with the delivery pop-ups' requests recorded.
InProcessGame::Options optionsFor(const Phase& phase)
{
    InProcessGame::Options options;
    options.storageDir = phase.folder;
    options.wallStartMs = phase.wallStartMs;
    return options;
}

const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS,
                                         EventUI::CMD_BUILD_START_DELIVERY, EventUI::CMD_BUILD_END_DELIVERY_ITEM};

template <class View> bool shownPopup()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack && stack->findView(View::viewClass(), true) != nullptr;
}

// Buys the cheapest item of the current animal that the soft money pays for delivery, and notes
// its id, its delivery time and the soft money left.
[[noreturn]] void buyForDelivery(const Phase& phase, const fs::path& note)
{
    InProcessGame game(optionsFor(phase), kHeard);
    Findings found(game);
    e2e::openHome(game, found);
    auto& injector = game.context()->injector();
    auto animals = injector.getInstance<bramble::ModelAnimals>();
    auto items = injector.getInstance<bramble::ModelAnimalsItems>();
    auto users = injector.getInstance<bramble::ModelUser>();
    found.require(animals->animal() && users->user(), "no animal or no player");
    std::shared_ptr<bramble::VOAnimalItem> pick;
    for (const auto& item : items->animalsItems())
        if (item->animalId() == animals->animal()->id() && !item->purchased() && item->priceSoft() > 0 &&
            item->deliveryTime() > 0 && item->levelMin() <= 1 && (!pick || item->priceSoft() < pick->priceSoft()))
            pick = item;
    found.require(pick != nullptr, "no item of the current animal to buy for delivery");
    // Money enough for it, with some left over.
    users->user()->setSoftMoney(static_cast<int>(pick->priceSoft()) + 7);
    const int soft = users->user()->softMoney();
    bramble::EventAnimalItem buy(bramble::EventAnimalItem::CMD_BUY, nullptr, pick->cloneAnimalItem(),
                                 bramble::MoneysList::SOFT);
    game.dispatch(buy);
    game.frames(60);
    const auto stored = items->getAnimalItemById(pick->id());
    found.expect(!stored->purchased(), "the item was bought outright, not for delivery");
    found.expect(stored->getRemainingDeliveryTime() > 0, "no delivery runs");
    found.expectEq(users->user()->softMoney(), soft - static_cast<int>(pick->priceSoft()), "the soft money");
    // Only a delivery longer than half a minute shows its countdown.
    found.expectEq(game.count(EventUI::CMD_BUILD_START_DELIVERY), std::size_t{pick->deliveryTime() > 30 ? 1u : 0u},
                   "delivery pop-ups asked for");
    std::ofstream(note) << pick->id() << " " << pick->deliveryTime() << " " << users->user()->softMoney() << "\n";
    found.done();
}

// A start: how many end pop-ups were asked for, the item owned, and the soft money unchanged.
[[noreturn]] void startAgain(const Phase& phase, int itemId, int soft, std::size_t endPopups)
{
    InProcessGame game(optionsFor(phase), kHeard);
    Findings found(game);
    e2e::openHome(game, found);
    if (endPopups > 0)
        found.require(game.runUntil([] { return shownPopup<bramble::ViewEndDeliveryItem>(); }),
                      "the end of the delivery was never shown");
    game.frames(60);
    found.expectEq(game.count(EventUI::CMD_BUILD_END_DELIVERY_ITEM), endPopups, "end pop-ups asked for");
    auto& injector = game.context()->injector();
    const auto item = injector.getInstance<bramble::ModelAnimalsItems>()->getAnimalItemById(itemId);
    found.require(item != nullptr, "the item is gone");
    found.expect(item->purchased(), "the item is not owned");
    std::size_t copies = 0;
    for (const auto& each : injector.getInstance<bramble::ModelAnimalsItems>()->animalsItems())
        copies += each->id() == itemId ? 1 : 0;
    found.expectEq(copies, std::size_t{1}, "entries of the item");
    found.expectEq(injector.getInstance<bramble::ModelUser>()->user()->softMoney(), soft, "the soft money");
    found.done();
}

TEST(DeliveryRestart, AnItemDeliveredWhileTheGameWasStoppedIsShownAndOwnedOnce)
{
    testing_support::TempDir dir;
    Phase phase{dir.path() / "save"};
    e2e::copyFolder(e2e::preparedSave(), phase.folder);
    const fs::path note = dir.path() / "bought";
    EXPECT_EXIT(buyForDelivery(phase, note), ::testing::ExitedWithCode(0), "");
    int itemId = 0;
    double deliveryTime = 0;
    int soft = 0;
    std::ifstream(note) >> itemId >> deliveryTime >> soft;
    ASSERT_GT(deliveryTime, 0) << "nothing was bought";

    // A day's margin after the delivery's end.
    phase.wallStartMs = kFirstStartMs + (deliveryTime + 86'400) * 1000;
    EXPECT_EXIT(startAgain(phase, itemId, soft, 1), ::testing::ExitedWithCode(0), "");
    phase.wallStartMs += 3'600'000;
    EXPECT_EXIT(startAgain(phase, itemId, soft, 0), ::testing::ExitedWithCode(0), "");
}

} // namespace
