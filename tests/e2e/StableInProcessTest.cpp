// The stable played by the whole game in this process: home, the garage from the footer, the head
// items' strip, the first item bought for hard currency and so worn at once; the garage's info
// panel and the figure show it, and a ranked race run with it is won with the item on.
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOPlayer.hpp"
#include "models/vos/VORaceResult.hpp"
#include "views/components/ViewGarage.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewSheep.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/components/uis/animals/UISheeps.hpp"
#include "platform/skeleton/Bone.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using bramble::EventRace;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::screenOf;

const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_GARAGE,
                                         bramble::EventAnimalItem::CMD_BUY, EventUI::CMD_BUILD_MAPS,
                                         EventRace::CMD_LAUNCH, EventRace::CMD_FINISH};

// The width each of the four skill gauges shows.
std::array<double, 4> gauges(const bramble::UIPanelInfos& panel)
{
    std::array<double, 4> widths{};
    for (int i = 0; i < 4; ++i)
        if (const bramble::BasicUI* gauge = panel.jauge(i); gauge && gauge->clipRect())
            widths[static_cast<std::size_t>(i)] = gauge->clipRect()->width;
    return widths;
}

bool wearsOnHead(const bramble::UIAnimal& figure)
{
    auto bone = figure.getBone("sItemHead");
    return bone && bone->visible() && bone->display() != nullptr;
}

[[noreturn]] void playStable(const std::filesystem::path& save, std::uint64_t seed)
{
    InProcessGame::Options options;
    options.storageDir = save;
    options.seed = seed;
    InProcessGame game(options, kHeard);
    Findings found(game);

    e2e::startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(45);
    auto sheep = screenOf<bramble::ViewSheep>();
    found.require(sheep && sheep->sheeps() && sheep->sheeps()->current(), "no animal in the middle of the carousel");
    found.expect(!wearsOnHead(*sheep->sheeps()->current()), "the animal wears a head item already");

    // The garage by the footer, the head items' strip, its first item chosen.
    e2e::pressShown(game, found, "garage");
    found.require(game.runUntil([] { return screenOf<bramble::ViewGarage>() != nullptr; }), "the garage never showed");
    game.frames(45);
    auto garage = screenOf<bramble::ViewGarage>();
    e2e::pressShown(game, found, "garage_head");
    game.frames(30);
    e2e::pressShown(game, found, "garage_item_0");
    game.frames(45);
    auto item = garage->currentItem();
    found.require(item != nullptr && !item->purchased(), "the first head item is not chosen, or owned already");
    found.require(!item->skillsEffect().empty(), "the first head item changes no skill");
    const int skill = bramble::UIPanelInfos::skillIndex(item->skillsEffect().front().type());
    found.require(skill >= 0, "the item's skill has no gauge");
    auto* infos = garage->panelInfos();
    found.require(infos != nullptr, "the garage has no info panel");
    const auto before = gauges(*infos);
    // Not worn yet: the gauge previews the gain in green.
    const bool gains = item->skillsEffect().front().percentage() > 0;
    found.expect(!gains || (infos->jaugeGreen(skill) && infos->jaugeGreen(skill)->visible()),
                 "the gain is not previewed on the gauge");

    // Bought for hard currency: worn at once, on the gauge and on the figure.
    e2e::pressShown(game, found, "buyHard");
    game.frames(60);
    found.expectEq(game.count(bramble::EventAnimalItem::CMD_BUY), std::size_t{1}, "hard purchases");
    found.expect(garage->currentItem() && garage->currentItem()->purchased() && garage->currentItem()->equipped(),
                 "the item is not owned and worn after the purchase");
    const auto after = gauges(*infos);
    if (gains)
        found.expect(after[static_cast<std::size_t>(skill)] > before[static_cast<std::size_t>(skill)],
                     "the gauge of the item's skill did not grow: " + std::to_string(before[skill]) + " to " +
                         std::to_string(after[skill]));
    else
        found.expect(after[static_cast<std::size_t>(skill)] != before[static_cast<std::size_t>(skill)],
                     "the gauge of the item's skill did not change");
    found.expect(!infos->jaugeGreen(skill) || !infos->jaugeGreen(skill)->visible(),
                 "the gain is still previewed once worn");
    found.require(sheep->sheeps()->current() != nullptr, "no figure in the garage");
    found.expect(wearsOnHead(*sheep->sheeps()->current()), "the figure does not wear the item");
    const std::int32_t itemId = item->id();

    // The header's back closes the strip, and again leads home; then a ranked race from the map,
    // skipped to its result.
    e2e::pressShown(game, found, "back");
    game.frames(30);
    e2e::pressShown(game, found, "back");
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never came back");
    game.frames(45);
    found.expect(wearsOnHead(*sheep->sheeps()->current()), "the figure took the item off at home");
    e2e::raceToResult(game, found);
    game.frames(30);
    auto result = screenOf<bramble::ViewRaceResult>()->raceResult();
    found.require(result && result->player1() && result->player1()->animal(), "the result has no outcome");
    bool worn = false;
    for (const auto& equipped : result->player1()->animal()->getItemsEquipped())
        worn = worn || (equipped->id() == itemId);
    found.expect(worn, "the race was run without the item");
    found.expect(result->win(), "the race was not won: " + std::to_string(result->totalScorePlayer1()) + " to " +
                                    std::to_string(result->totalScorePlayer2()));
    found.done();
}

TEST(StableInProcess, AnItemBoughtInTheGarageShowsOnTheGaugeAndTheFigureAndWinsARace)
{
    testing_support::TempDir save;
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(playStable(save.path(), 31), ::testing::ExitedWithCode(0), "");
}

} // namespace
