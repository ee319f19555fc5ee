// The game's start run inside the test's process, so that what the executable shows nothing of
// (channel switches, button labels, a held Play press) can be looked at directly.
#include "consts/TextKeys.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/ViewIntro.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/loading/DecodeAhead.hpp"
#include "platform/text/MoCatalogue.hpp"

#include "e2e/Findings.hpp"
#include "e2e/InProcessGame.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::Findings;
using e2e::InProcessGame;

const std::string kStartViews = bramble::EventApplication::CMD_START_VIEWS;
const std::string kSoundsDone = bramble::EventStartUp::CMD_LOAD_TEXTURES_BASE;
const std::vector<std::string> kHeard = {kStartViews, kSoundsDone, bramble::EventStartUp::CMD_LOAD_ITEMS,
                                         bramble::EventUI::CMD_BUILD_INTRO};

// A device slow enough that the intro takes touch while the loading still runs: its touch lock
// needs four of these frames, the loading one frame per pack.
constexpr double kSlowFrameSeconds = 0.25;

bool introTakesTouch(const InProcessGame& game)
{
    return game.intro() && game.takesTouch() && game.playButtonCentre();
}

// The built catalogue of a language, read as the game reads it.
std::optional<platform::text::MoCatalogue> catalogue(const std::string& lang)
{
    std::ifstream in(testing_support::appDir() / "locale" / lang / "strings.mo", std::ios::binary);
    if (!in)
        return std::nullopt;
    const platform::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto parsed = platform::text::MoCatalogue::parse(bytes);
    if (!parsed)
        return std::nullopt;
    return std::move(parsed).value();
}

struct SwitchCase {
    const char* name;
    std::map<std::string, std::string> stored;
    bool musicMuted;
    bool fxMuted;
};

// Each of these runs in a child and ends it.

[[noreturn]] void checkSwitches(const SwitchCase& c)
{
    InProcessGame::Options options;
    options.stored = c.stored;
    InProcessGame game(options, kHeard);
    Findings found(game);
    // The switches are applied as the channels are filled, which ends the sound step.
    found.require(game.runUntil([&] { return game.count(kSoundsDone) > 0; }),
                  "the sound step never handed on");
    auto music = bramble::AudioEngine::getChannel("music");
    auto fx = bramble::AudioEngine::getChannel("fx");
    found.require(music && fx, "the channels \"music\" and \"fx\" were not made");
    found.expectEq(music->mute(), c.musicMuted, "\"music\" muted");
    found.expectEq(fx->mute(), c.fxMuted, "\"fx\" muted");
    found.done();
}

[[noreturn]] void checkIntroTexts(const std::string& device, const std::string& play,
                                  const std::string& connect)
{
    InProcessGame::Options options;
    options.language = device;
    InProcessGame game(options, kHeard);
    Findings found(game);
    found.require(game.runUntil([&] { return game.intro() && game.intro()->playButton(); }),
                  "the intro never came");
    auto intro = game.intro();
    found.expectEq(intro->playButton()->label(), play, "the play button's label");
    found.require(intro->connectButton() != nullptr, "the desktop intro has no connect button");
    found.expectEq(intro->connectLabel(), connect, "the connect button's label");
    found.done();
}

// Play pressed as soon as the intro takes touch, or once the loading has finished.
[[noreturn]] void checkPlay(bool afterTheLoading)
{
    InProcessGame game({}, kHeard);
    Findings found(game);
    found.require(game.runUntil([&] { return introTakesTouch(game); }, kSlowFrameSeconds),
                  "the intro never took touch");
    if (afterTheLoading)
        found.require(game.runUntil(&InProcessGame::loadingFinished, kSlowFrameSeconds),
                      "the loading never finished");
    found.require(InProcessGame::loadingFinished() == afterTheLoading,
                  afterTheLoading ? "the loading had not finished"
                                  : "the loading had finished before the intro took touch");
    if (afterTheLoading)
        found.expectEq(platform::loading::DecodeAhead::waiting(), std::size_t{0},
                       "pictures decoded ahead and never asked for, after the loading");
    auto intro = game.intro();
    // The intro is gone once the views have started; what it showed is taken as they are asked for.
    bool loadingShown = false;
    game.whenHeard([&](const InProcessGame::Heard& heard) {
        if (heard.type == kStartViews && intro->layout())
            loadingShown = intro->layout()->loading()->visible() || intro->layout()->points()->visible();
    });
    const auto centre = game.playButtonCentre();
    found.require(centre.has_value(), "the play button is not on screen");
    game.tap(centre->x, centre->y, kSlowFrameSeconds);

    if (afterTheLoading) {
        // Nothing to wait for: the views start on the press itself.
        found.expectEq(game.count(kStartViews), std::size_t{1}, "start-views requests at the press");
        found.expect(!loadingShown, "\"Loading\" showed");
    } else {
        found.require(!InProcessGame::loadingFinished(), "the loading finished during the press");
        found.expectEq(game.count(kStartViews), std::size_t{0}, "start-views requests at the press");
        found.expect(intro->retryPending(), "no retry is pending after the press");
        found.require(intro->layout() != nullptr, "the intro lost its layout");
        found.expect(intro->layout()->points()->visible(), "the waiting points do not show");
        found.expect(intro->layout()->loading()->visible(), "the \"Loading\" text does not show");
        found.require(game.runUntil(&InProcessGame::loadingFinished, kSlowFrameSeconds),
                      "the loading never finished");
    }
    found.require(game.runUntil([&] { return game.count(kStartViews) > 0; }, kSlowFrameSeconds, 40),
                  "the views never started");
    // Long enough for a retry left running to ask again.
    game.frames(12, kSlowFrameSeconds);
    found.expectEq(game.count(kStartViews), std::size_t{1}, "start-views requests");
    for (const InProcessGame::Heard& heard : game.heard()) {
        if (heard.type != kStartViews)
            continue;
        found.expect(heard.loadingFinished, "the views were started before the loading finished");
        // A held press is tried again every half second.
        if (!afterTheLoading)
            found.expect(heard.ms - game.loadingFinishedMs().value_or(heard.ms) <= 500 + 1e-6,
                         "the views started more than 0.5 s after the loading finished");
    }
    found.done();
}

class GameInProcess : public ::testing::Test {
protected:
    // Each child starts from the binary with the game's globals fresh.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GameInProcess, TheStoredSoundSwitchesMuteTheirChannels)
{
    const std::vector<SwitchCase> cases = {
        {"first start", {}, false, false},
        {"music off", {{"music", "0"}}, true, false},
        {"effects off, music on", {{"fx", "0"}, {"music", "1"}}, false, true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(checkSwitches(c), ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(GameInProcess, TheIntroButtonsSpeakTheDeviceLanguage)
{
    struct Case {
        const char* device;
        const char* catalogue;
    };
    // A language the configuration does not list falls back to its default.
    const std::vector<Case> cases = {{"fr", "fr"}, {"en", "en"}, {"de", "en"}};
    const auto english = catalogue("en");
    ASSERT_TRUE(english) << "no English catalogue in " << testing_support::appDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        const auto texts = catalogue(c.catalogue);
        ASSERT_TRUE(texts) << c.catalogue;
        const std::string play = texts->translate(bramble::TextKeys::GENERIC_BUTTON_PLAY);
        const std::string connect = texts->translate(bramble::TextKeys::FBPOPUP_BUTTON);
        ASSERT_NE(play, bramble::TextKeys::GENERIC_BUTTON_PLAY) << "the catalogue lacks the play text";
        ASSERT_NE(connect, bramble::TextKeys::FBPOPUP_BUTTON) << "the catalogue lacks the connect text";
        if (std::string(c.catalogue) != "en") {
            // Else the check could not tell the languages apart.
            ASSERT_NE(play, english->translate(bramble::TextKeys::GENERIC_BUTTON_PLAY));
            ASSERT_NE(connect, english->translate(bramble::TextKeys::FBPOPUP_BUTTON));
        }
        EXPECT_EXIT(checkIntroTexts(c.device, play, connect), ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(GameInProcess, PlayStartsTheViewsOnceTheLoadingHasFinished)
{
    for (const bool afterTheLoading : {false, true}) {
        SCOPED_TRACE(afterTheLoading ? "pressed after the loading" : "pressed while loading");
        EXPECT_EXIT(checkPlay(afterTheLoading), ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
