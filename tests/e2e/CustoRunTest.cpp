// A new player's path, played by the whole game in this process on a fresh save: home's adopt
// button opens the customisation, the footer's buttons reach its mediator, a swatch, typed letters
// and a slider edit the preview, validating adopts the animal for nothing with that look, and the
// footer's race button then leads to a race run to its result.
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "consts/SheepBodyPartSizes.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelAnimals.hpp"
#include "views/components/ViewCusto.hpp"
#include "views/components/ViewFooter.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/custo/UIPanelColor.hpp"
#include "views/components/uis/custo/UIPanelSize.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/mvc/Injector.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using bramble::EventAnimal;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::screenOf;

// Runs the scenario in the child process of a death test, which ends itself through Findings: exit
// code 0 when nothing was noted, 1 otherwise. A failed require() stops the run at once, mostly
// where later lines would dereference what is missing, while a failed expect() or expectEq() is
// noted and the run goes on. The steps depend on their order: the preview is edited while the
// customisation is up, the dragged size and the hard money are read before validating, and the
// model's animal is compared with them once home is back.
[[noreturn]] void customise()
{
    InProcessGame::Options options;
    options.seed = 5;
    options.tutorialDone = true;
    // Every event counted further down has to be in this list, so a new count() needs its event
    // added here too.
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_CUSTO,
                                 EventAnimal::PREVIEW_UPDATED, EventAnimal::NAME_ANIMAL_UPDATED,
                                 EventAnimal::CMD_CONFIRM_CUSTO, bramble::EventRace::CMD_FINISH});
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
    // expectEq deduces one type from both values, so the expected number is spelled as
    // std::size_t; a plain 1 would not compile.
    found.expectEq(game.count(EventUI::CMD_BUILD_CUSTO), std::size_t{1}, "customisation requests");
    found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
    game.frames(15);
    auto screen = screenOf<bramble::ViewCusto>();

    e2e::pressShown(game, found, "perso_color");
    game.frames(20);
    found.require(screen->colorPanel() && screen->colorPanel()->visible(), "the colour panel did not come");
    // Index 1 is the second swatch, the same index read from eyesColors() below; the two must
    // change together.
    auto* swatch = screen->colorPanel()->swatch("eye", 1);
    found.require(swatch && swatch->content(), "no second eye swatch");
    // The bounds are taken in the stage's space, and the tap goes to their middle: x 100 with
    // width 40 gives 120.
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
        // Each letter gets a frame of its own before the next key is sent.
        game.frame();
    }
    found.expectEq(screen->previewAnimal()->name(), std::string("Zoe"), "the typed name");
    // "_" and one per letter.
    found.expectEq(game.count(EventAnimal::NAME_ANIMAL_UPDATED), std::size_t{4}, "name notices");

    // The body slider dragged most of the way along its track.
    e2e::pressShown(game, found, "perso_size");
    game.frames(20);
    found.require(screen->sizePanel() && screen->sizePanel()->visible(), "the size panel did not come");
    auto* body = screen->sizePanel()->scroller("body");
    found.require(body && body->knob() && body->track(), "no body slider");
    const auto knob = body->knob()->content()->getBounds(game.stage());
    const auto track = body->track()->content()->getBounds(game.stage());
    auto& touches = game.stage()->touchProcessor();
    // One height serves all three phases, so the drag is purely horizontal.
    const double y = knob.y + knob.height / 2;
    touches.enqueue(InProcessGame::kTouchId, platform::display::TouchPhase::Began, knob.x + knob.width / 2, y);
    game.frame();
    // The target is 80% along the track: a track at x 200 that is 300 wide gives 440. The release
    // below uses the same point, so lifting the finger adds no further movement.
    touches.enqueue(InProcessGame::kTouchId, platform::display::TouchPhase::Moved, track.x + track.width * 0.8, y);
    game.frame();
    touches.enqueue(InProcessGame::kTouchId, platform::display::TouchPhase::Ended, track.x + track.width * 0.8, y);
    game.frame();
    // Kept for the comparison after the adoption. Exactly 1.0 fails the check below, so a drag
    // that leaves the size at 1.0 is noticed, while the maximum itself passes.
    const double bodySize = screen->previewAnimal()->bodySize();
    found.expect(bodySize > 1.0 && bodySize <= bramble::SheepBodyPartSizes::MAX_BODY_SIZE,
                 "the dragged body size: " + std::to_string(bodySize));

    // Validating a new animal adopts it for nothing with its new look, and home comes back.
    const int hardMoney = game.context()->injector().getInstance<bramble::ModelUser>()->user()->hardMoney();
    e2e::pressShown(game, found, "perso_valid");
    game.frames(5);
    found.expectEq(game.count(EventAnimal::CMD_CONFIRM_CUSTO), std::size_t{1}, "confirmation requests");
    // The adoption is checked only after this wait, since validating has to bring home back first.
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }),
                  "home never came back after the adoption");
    game.frames(45);
    found.expect(screenOf<bramble::ViewCusto>() == nullptr, "the customisation stayed under home");
    // Asked of the model again, so the checks below read its current animal and not the preview.
    const auto adopted = animals->animal();
    found.expect(adopted->adopted(), "the animal is not adopted");
    found.expectEq(adopted->name(), std::string("Zoe"), "the stored name");
    found.expectEq(adopted->eyesColor(), adopted->eyesColors().at(1), "the stored eyes");
    // The sizes are doubles, so a tiny difference is accepted: 1e-10 passes, 1e-6 does not.
    found.expect(std::abs(adopted->bodySize() - bodySize) < 1e-9, "the stored body size");
    // The amount was read just before the valid button was pressed, so any charge made by the
    // adoption shows here as a difference.
    found.expectEq(game.context()->injector().getInstance<bramble::ModelUser>()->user()->hardMoney(), hardMoney,
                   "hard currency after a first adoption");

    // The footer's race button is active now, and a race runs to its result.
    auto footer = screenOf<bramble::ViewFooter>();
    found.require(footer && footer->raceButton(), "no footer race button");
    // The grey button may be missing or merely hidden, and both count as not greyed; the active
    // one must be visible as well.
    found.expect(footer->raceButton()->visible() && !(footer->raceButtonGrey() && footer->raceButtonGrey()->visible()),
                 "the footer's race button is still greyed");
    e2e::raceToResult(game, found);
    // Exactly one is expected, so a race settled twice fails as much as one never settled.
    found.expectEq(game.count(bramble::EventRace::CMD_FINISH), std::size_t{1}, "settlements");
    // Never returns: it leaves through std::_Exit, so the game's destructor does not run, and it
    // keeps the promise of [[noreturn]].
    found.done();
}

class CustoRun : public ::testing::Test {
protected:
    // The threadsafe style starts the test program anew for the child instead of carrying on from
    // a bare fork. It has to be set before EXPECT_EXIT runs, hence in SetUp.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CustoRun, ANewPlayerAdoptsWithANameAColourAndASizeAndRaces)
{
    EXPECT_EXIT(customise(), ::testing::ExitedWithCode(0), "");
}

} // namespace
