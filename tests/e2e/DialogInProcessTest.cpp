// A dialog shown by the game on the desktop, where no native one exists, is the game's own
// pop-up and is answered by presses: a Retry/Cancel prompt shown twice, then a typed name.
#include "controllers/events/EventApplication.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "views/components/ViewDialog.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;
using platform::display::KeyboardEvent;

// Drives the dialogs from a child process on a copied save and collects what their callbacks
// report, in the order they fire. One list, heard, spans the prompts and the alert, so its size
// tells which step has been answered; the input dialog writes to a string of its own. Each step
// waits for the pop-up, lets it settle for some frames, acts, then waits for the answer or for the
// pop-up to go.
[[noreturn]] void answerDialogs(const std::filesystem::path& save)
{
    InProcessGame::Options options;
    options.storageDir = save;
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS});
    Findings found(game);
    e2e::openHome(game, found);
    found.require(!bramble::Dialog::isInitialized(), "the desktop has native dialogs");

    // A Retry that still fails shows the same prompt again, which stays up with its own answers.
    std::vector<std::string> heard;
    // A std::function and not auto, because the lambda calls itself by name. It is captured by
    // reference, so it must outlive the callbacks, as this local does.
    std::function<void()> prompt = [&] {
        bramble::Dialog::getInstance().show(
            "No network", "Try again?", "Retry",
            [&] {
                heard.push_back("retry");
                // The answer is added before the test, so the first Retry sees size 1 and prompts
                // again; a second Retry would see 2 and stop.
                if (heard.size() == 1)
                    prompt();
            },
            "Cancel", [&] { heard.push_back("cancel"); });
    };
    prompt();
    found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() != nullptr; }), "no dialog showed");
    game.frames(30);
    // Shown Cancel first, Retry second.
    e2e::pressShown(game, found, "dialog_button_2");
    found.require(game.runUntil([&] { return !heard.empty(); }), "the press got no answer");
    game.frames(30);
    // The second prompt is opened from inside the first one's callback, so closing the first must
    // not take the second down with it.
    found.require(popupOf<bramble::ViewDialog>() != nullptr, "the prompt shown again did not stay up");
    e2e::pressShown(game, found, "dialog_button_1");
    found.require(game.runUntil([&] { return heard.size() == 2; }), "the second prompt got no answer");
    game.frames(30);
    found.expect(heard == std::vector<std::string>{"retry", "cancel"}, "the prompts' answers");
    found.expect(popupOf<bramble::ViewDialog>() == nullptr, "the dialog stayed up");

    // hide() takes the dialog down without an answer.
    bramble::Dialog::getInstance().show("Information", "Saved.", "OK", [&] { heard.push_back("ok"); });
    found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() != nullptr; }), "no alert showed");
    game.frames(30);
    bramble::Dialog::getInstance().hide();
    found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() == nullptr; }), "hide left it up");
    game.frames(30);
    // The size is still 2 from the prompts; an "ok" from the alert would make it 3.
    found.expect(heard.size() == 2, "hide ran a callback");

    // Empty means unanswered. Cancel writes a text too, so a wrong button ends the wait and shows
    // up in the comparison.
    std::string name;
    bramble::Dialog::getInstance().showInput(
        "Name your lamb", "Its name", "Continue", [&](const std::string& text) { name = text; }, "Cancel",
        [&] { name = "<cancel>"; });
    found.require(game.runUntil([] { return popupOf<bramble::ViewDialog>() != nullptr; }), "no input showed");
    game.frames(30);
    for (char c : std::string("Dolly")) {
        // Going through unsigned char keeps a negative char from being sign-extended: -23 becomes
        // 233, not 4294967273.
        const auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
        KeyboardEvent key(KeyboardEvent::KEY_DOWN, code, KeyboardEvent::keyCodeOf(code));
        game.stage()->dispatchEvent(key);
    }
    // Here the first button has to be Continue, whereas in the prompt above it was Cancel.
    e2e::pressShown(game, found, "dialog_button_1");
    found.require(game.runUntil([&] { return !name.empty(); }), "the input got no answer");
    found.expectEq(name, std::string("Dolly"), "typed name");
    found.done();
}

TEST(DialogInProcess, ADialogOnTheDesktopIsAnsweredByPresses)
{
    testing_support::TempDir save;
    // The game runs on a copy, in a folder that lasts until the child has ended.
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(answerDialogs(save.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
