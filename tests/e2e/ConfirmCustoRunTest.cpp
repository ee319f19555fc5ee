// A new look confirmed in the whole game: a look the screen cannot make is refused and the game
// goes on, the first adoption is free, a paid change waits for the currency behind its pop-up,
// and what was paid for is in the saved game.
#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/ViewConfirmCusto.hpp"
#include "views/components/ViewDialog.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/display/Image.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/GameState.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using bramble::EventAnimal;
using bramble::EventUI;
using e2e::Findings;
using e2e::InProcessGame;

// Handed to InProcessGame when it is built. Three of these are read back through game.count():
// home, the confirmation pop-up and the credits shop.
const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS, EventUI::CMD_BUILD_HOME,
                                         EventUI::CMD_BUILD_CONFIRM_CUSTO, EventUI::CMD_BUILD_CREDITS};

// Asks the stage again on each call, so the waits below can poll it. The result is null when there
// is no stage mediator yet, when no such view is up, or when the view found is of another type.
std::shared_ptr<bramble::ViewConfirmCusto> confirmPopup()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<bramble::ViewConfirmCusto>(
                       stack->findView(bramble::ViewConfirmCusto::viewClass(), true))
                 : nullptr;
}

// Plays the whole scenario in the child process that EXPECT_EXIT starts. It never returns:
// found.done() ends it, and the test accepts exit code 0 alone. Each require stands before lines
// that dereference or depend on what it checked.
[[noreturn]] void customise(const fs::path& folder)
{
    InProcessGame::Options options;
    options.storageDir = folder;
    options.tutorialDone = true;
    InProcessGame game(options, kHeard);
    Findings found(game);
    e2e::startGame(game, found);
    found.require(game.runUntil([] { return e2e::screenOf<bramble::ViewHome>() != nullptr; }),
                  "home never showed");
    game.frames(60);
    auto& injector = game.context()->injector();
    auto animals = injector.getInstance<bramble::ModelAnimals>();
    auto users = injector.getInstance<bramble::ModelUser>();
    found.require(animals->animal() && users->user(), "no animal or no player");
    found.require(animals->animal()->purchased() && !animals->animal()->adopted(),
                  "the first lamb is not new");
    // Edits a clone of the user and hands it to update(), so the balance changes through the model
    // and not behind its back.
    const auto setHard = [&](int hard) {
        auto user = users->getClonedUser();
        user->setHardMoney(hard);
        // Past the tutorial, so that the saves are written.
        user->setFtu(1);
        users->update(user);
    };
    // With no gems at all, the adoption further down can only succeed if it costs nothing.
    setHard(0);
    // Each request starts from a clone of the animal as it now stands, so a change names only what
    // differs and the model's own animal stays untouched until the command accepts the look. The
    // 40 frames let the command's effects land before the checks that follow.
    const auto confirm = [&](const std::function<void(bramble::VOAnimal&)>& change) {
        auto look = animals->animal()->cloneAnimal();
        change(*look);
        EventAnimal request(EventAnimal::CMD_CONFIRM_CUSTO, nullptr, look);
        game.dispatch(request);
        game.frames(40);
    };
    const std::string oldName = animals->animal()->name();
    // Home was already requested once on the way in, so later checks are relative to this count:
    // unchanged after the refusal, one more after the adoption, two more after the paid change.
    const std::size_t homes = game.count(EventUI::CMD_BUILD_HOME);

    // Forged: an eye colour of no palette.
    confirm([](bramble::VOAnimal& vo) {
        // An acceptable name travels with the bad colour, so the name check below shows that a
        // look is refused whole and not applied in part.
        vo.setName("Bella");
        vo.setEyesColor(0x010203);
    });
    found.expectEq(game.count(EventUI::CMD_BUILD_HOME), homes, "home requests after a refused look");
    found.expectEq(game.count(EventUI::CMD_BUILD_CONFIRM_CUSTO), std::size_t{0},
                   "pop-ups after a refused look");
    found.expect(!animals->animal()->adopted(), "a refused look adopted the animal");
    found.expectEq(animals->animal()->name(), oldName, "the name after a refused look");

    // The first adoption: free.
    const std::uint32_t coat = animals->animal()->coatColors().at(2);
    confirm([coat](bramble::VOAnimal& vo) {
        vo.setName("Bella");
        vo.setCoatColor(coat);
    });
    found.expect(animals->animal()->adopted(), "not adopted");
    found.expectEq(animals->animal()->name(), std::string("Bella"), "the adopted name");
    found.expectEq(animals->animal()->coatColor(), coat, "the adopted coat");
    found.expectEq(game.count(EventUI::CMD_BUILD_HOME), homes + 1, "home requests after the adoption");

    // A paid change, 9 gems for 10.
    setHard(9);
    // The animal is adopted now, so the same kind of request has to stop at the pop-up. Only the
    // name differs, and the balance is one gem short.
    confirm([](bramble::VOAnimal& vo) { vo.setName("Rosie"); });
    found.require(game.runUntil([] { return confirmPopup() != nullptr; }), "the confirmation never showed");
    game.frames(40);
    // Kept to the end of the run: it is compared with the pop-up still up after the shop request,
    // and its button is pressed a second time.
    auto popup = confirmPopup();
    found.expectEq(popup->price(), 10, "the price shown");
    found.require(popup->record() && popup->record()->copy, "no picture of the new look");
    found.expect(popup->record()->copy->width() > 0, "an empty picture of the new look");
    // Touch can be off when this is called, so it waits for it to return before tapping. It is
    // used twice on the same pop-up, first with 9 gems and then with 10.
    const auto pressConfirm = [&] {
        found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back");
        e2e::tapMiddle(game, found, popup->button().get(), "confirm button");
        game.frames(40);
    };
    // 9 is less than 10: the press asks for the shop once, takes no gems and leaves the name as
    // Bella.
    pressConfirm();
    found.expectEq(game.count(EventUI::CMD_BUILD_CREDITS), std::size_t{1}, "shop requests");
    found.expectEq(users->user()->hardMoney(), 9, "the gems after the shop");
    found.expectEq(animals->animal()->name(), std::string("Bella"), "the name before paying");
    // Compares the object itself, so a pop-up closed and built anew would fail here.
    found.expect(confirmPopup() == popup, "the pop-up left for the shop");
    // The shop authenticates first; with no cloud here its prompt comes, and Cancel opens no shop.
    found.require(game.runUntil([] { return e2e::popupOf<bramble::ViewDialog>() != nullptr; }),
                  "no prompt of the shop's cloud");
    game.frames(45);
    e2e::pressShown(game, found, "dialog_button_1");
    // The prompt has to be gone before the confirm button underneath is pressed again.
    found.require(game.runUntil([] { return e2e::popupOf<bramble::ViewDialog>() == nullptr; }),
                  "the prompt stayed up");
    game.frames(30);

    // The pop-up was opened with 9 gems, so this second press passes only if the balance is read
    // at the press. 10 - 10 leaves 0.
    setHard(10);
    pressConfirm();
    found.expectEq(users->user()->hardMoney(), 0, "the gems after paying");
    found.expectEq(animals->animal()->name(), std::string("Rosie"), "the paid name");
    found.expectEq(game.count(EventUI::CMD_BUILD_HOME), homes + 2, "home requests after paying");
    found.require(game.runUntil([] { return confirmPopup() == nullptr; }), "the pop-up never closed");
    found.done();
}

// The game lives and dies in the child process, so its models can't be looked at from here. The
// folder on disk is all that crosses over, and reading it back proves the paid look was written
// and not just held in memory.
TEST(ConfirmCustoRun, ARefusedLookChangesNothingAndAPaidOneIsSaved)
{
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "save";
    EXPECT_EXIT(customise(folder), ::testing::ExitedWithCode(0), "");

    std::string name;
    bool adopted = false;
    // Starting values that match none of the expectations, so a callback that never ran would fail
    // the test.
    int hard = -1;
    e2e::readSave(folder, [&](testing_support::GameState& state) {
        // A save without an animal gives an empty name and false, which fails the checks below
        // instead of crashing on a null pointer.
        const auto& animal = state.get<bramble::ModelAnimals>()->animal();
        name = animal ? animal->name() : "";
        adopted = animal && animal->adopted();
        hard = state.get<bramble::ModelUser>()->user()->hardMoney();
    });
    EXPECT_EQ(name, "Rosie");
    EXPECT_TRUE(adopted);
    EXPECT_EQ(hard, 0);
}

} // namespace
