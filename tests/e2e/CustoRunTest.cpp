// The customisation screen played by the whole game in this process on a fresh save: home's
// adopt button opens it, the footer's buttons reach its mediator, a swatch and typed letters
// edit the preview, and validating asks to confirm it, the stored animal untouched.
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewCusto.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/custo/UIPanelColor.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/mvc/Injector.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::EventAnimal;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::screenOf;

[[noreturn]] void customise()
{
    InProcessGame::Options options;
    options.seed = 5;
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_CUSTO,
                                 EventAnimal::PREVIEW_UPDATED, EventAnimal::NAME_ANIMAL_UPDATED,
                                 EventAnimal::CMD_CONFIRM_CUSTO});
    Findings found(game);
    e2e::startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }),
                  "home never showed");
    game.frames(45);
    auto animals = game.context()->injector().getInstance<bramble::ModelAnimals>();
    found.require(animals && animals->animal(), "no current animal");
    const platform::Value before = animals->animal()->getObject();
    found.require(!animals->animal()->adopted(), "a fresh save's animal is adopted already");

    e2e::pressShown(game, found, "adopt");
    found.require(game.runUntil([] { return screenOf<bramble::ViewCusto>() != nullptr; }),
                  "the customisation screen never showed");
    found.expectEq(game.count(EventUI::CMD_BUILD_CUSTO), std::size_t{1}, "customisation requests");
    found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    game.frames(15);
    auto screen = screenOf<bramble::ViewCusto>();

    e2e::pressShown(game, found, "perso_color");
    game.frames(20);
    found.require(screen->colorPanel() && screen->colorPanel()->visible(), "the colour panel did not come");
    auto* swatch = screen->colorPanel()->swatch("eye", 1);
    found.require(swatch && swatch->content(), "no second eye swatch");
    const auto bounds = swatch->content()->getBounds(game.stage());
    game.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    found.expect(game.count(EventAnimal::PREVIEW_UPDATED) >= 1, "the swatch changed no preview");
    found.expectEq(screen->previewAnimal()->eyesColor(), animals->animal()->eyesColors().at(1),
                   "the preview's eyes");

    e2e::pressShown(game, found, "perso_name");
    for (char c : std::string("Zoe")) {
        platform::display::KeyboardEvent key(
            platform::display::KeyboardEvent::KEY_DOWN, static_cast<std::uint32_t>(c),
            platform::display::KeyboardEvent::keyCodeOf(static_cast<char32_t>(c)));
        game.stage()->dispatchEvent(key);
        game.frame();
    }
    found.expectEq(screen->previewAnimal()->name(), std::string("Zoe"), "the typed name");
    // "_" and one per letter.
    found.expectEq(game.count(EventAnimal::NAME_ANIMAL_UPDATED), std::size_t{4}, "name notices");

    e2e::pressShown(game, found, "perso_valid");
    game.frames(5);
    found.expectEq(game.count(EventAnimal::CMD_CONFIRM_CUSTO), std::size_t{1}, "confirmation requests");
    found.expect(animals->animal()->getObject() == before,
                 "the stored animal changed before any confirmation");
    found.done();
}

class CustoRun : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CustoRun, TheFootersButtonsEditThePreviewAndValidatingAsksToConfirmIt)
{
    EXPECT_EXIT(customise(), ::testing::ExitedWithCode(0), "");
}

} // namespace
