// A new player's game in this process, on a fresh storage folder: the tutorial's overlay comes up
// before home, shields it, and the farmer's first words follow half a second after home shows;
// a tap anywhere moves the farmer on.
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/FTUStates.hpp"
#include "views/components/ViewFTU.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ftu/UIBubbleFTU.hpp"
#include "views/components/ftu/UIDialogFTU.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::EventUI;
using bramble::ViewFTU;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::screenOf;

// Runs a game in a child process, waits for home, then checks the overlay's state, the farmer's
// speech and the answer to one tap. The names listed here go to the game, whose count of
// CMD_BUILD_FTU shows how often the overlay was built. Findings gathers the results, and its
// done() ends the child, whose exit code the test reads.
const std::vector<std::string> kHeard = {bramble::EventApplication::CMD_START_VIEWS, bramble::EventFTU::CMD_CHECK,
                                         EventUI::CMD_BUILD_FTU, EventUI::CMD_BUILD_HOME};

std::string speech(const ViewFTU& overlay)
{
    // Answers "?" when the bubble has no text field, so the comparison fails with a readable value
    // instead of following a null pointer.
    const auto& field = overlay.dialog()->bubble()->text();
    return field ? field->text() : "?";
}

[[noreturn]] void playFirstWords()
{
    InProcessGame game({}, kHeard);
    Findings found(game);
    e2e::startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    // Counted as soon as home is found, so an overlay still to be built after home would read 0
    // here and fail.
    found.expectEq(game.count(EventUI::CMD_BUILD_FTU), std::size_t{1}, "overlay builds");
    auto overlay = screenOf<ViewFTU>();
    found.require(overlay != nullptr, "no overlay over home");
    found.expectEq(overlay->trackedView(), std::string("ViewHome"), "the tracked screen");
    found.expect(overlay->shield()->visible(), "home is not shielded");
    found.expect(bramble::FTUStates::FTU, "the chapter is not marked as running");

    found.require(game.runUntil([&] { return overlay->dialog()->shown(); }, InProcessGame::kFrameSeconds, 60),
                  "the farmer never spoke");
    const std::string hello = platform::text::Translations::translate("FTU_WELCOME_FARMER_HELLO");
    found.expectEq(speech(*overlay), hello, "the first words");
    game.frames(60);
    found.expect(overlay->dialog()->bubble()->bubble()->scaleX() == 1, "the bubble never grew in");

    // The test runs no frames of its own between this tap and the next read, so the second speech
    // must be in place when tap() returns.
    game.tap(InProcessGame::kWidth - 20, 20);
    found.expectEq(speech(*overlay), platform::text::Translations::translate("FTU_WELCOME_FARMER_LUGGAGES"),
                   "the words after a tap");
    found.expect(overlay->dialog()->shown(), "the dialog went away between two speeches");
    found.done();
}

TEST(TutorialOverlayInProcess, ANewPlayerSeesTheOverlayOverHomeAndTheFarmerSpeaks)
{
    // The empty pattern accepts whatever the child wrote to stderr; static state the game changes,
    // such as FTUStates::FTU, stays in the child.
    EXPECT_EXIT(playFirstWords(), ::testing::ExitedWithCode(0), "");
}

} // namespace
