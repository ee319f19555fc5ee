/*
 * Runs the sponsors screen from the event that builds it to its removal from the stack, with three
 * sponsors that need 1, 3 and 12 won races. What a sponsor shows depends on whether it is unlocked
 * and whether enough races are won, so tests set these on the models before opening.
 * selectSponsor() or a touch on a box then changes the preview, the information panel and the
 * activation panel together. These changes take time, so checks of the settled state first advance
 * the runtime, while others look in mid-change.
 */
#include "views/components/ViewSponsorsheep.hpp"

#include "views/components/sponsors/UIBubbleInfos.hpp"
#include "views/components/sponsors/UIPanelActiveSponsor.hpp"
#include "views/components/sponsors/UIPanelSponsorInfos.hpp"
#include "views/components/sponsors/UISponsorBox.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/sponsors/SponsorsScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sponsors_test {
namespace {

using bramble::ViewSponsorsheep;

class ViewSponsorsheepTest : public SponsorsScreenFixture {
protected:
    // The activation panel's buttons lie below this small stage: lifted above the strip for the taps.
    void liftActivePanel(ViewSponsorsheep& screen) { screen.panelActive()->setY(screen.panelActive()->y() - 100); }
    static std::pair<double, double> centre(bramble::BasicUI& widget, platform::display::Stage& on)
    {
        // Measured in the stage's space, the one in which tap() takes its point.
        const auto bounds = widget.content()->getBounds(&on);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    std::vector<std::string> signals;
};

// Opening shows the strip of every sponsor in one batch with each picture apart, selects the
// first with its press sound and puts the frame round it.
TEST_F(ViewSponsorsheepTest, OpeningSelectsTheFirstSponsorWithItsSound)
{
    auto screen = openSponsors();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->sponsors().size(), 3u);
    EXPECT_EQ(screen->currentSponsor(), screen->sponsors().front());
    EXPECT_EQ(played(), std::vector<std::string>{"sndPress"});
    EXPECT_EQ(screen->boxes()->numQuads(), 6) << "two halves a box, one batch";
    EXPECT_EQ(screen->pictures()->numChildren(), 3);
    EXPECT_FALSE(screen->pictures()->touchable());
    EXPECT_TRUE(screen->selector()->visible());
    EXPECT_DOUBLE_EQ(screen->selector()->x(), boxX(0));
    // This gives 290. The 220 high boxes stand centred in those 300, 40 further down, which is the
    // fixture's row from 330.
    EXPECT_DOUBLE_EQ(screen->strip()->y(), 600 - 300 - 10);
    EXPECT_DOUBLE_EQ(screen->strip()->x(), 0) << "wider than the stage";
    // Worlds are shown counted from one, so world 0 reads "1".
    EXPECT_EQ(screen->panelInfos()->txtWorld()->text(), "1");
    EXPECT_EQ(screen->panelInfos()->txtTitle()->text(), "Farmer");
    EXPECT_EQ(screen->panelInfos()->txtInfos()->text(), "Weak");
}

// Each state of a sponsor: its preview, its panel's buttons and bubble, and what a tap on the
// shown button does.
TEST_F(ViewSponsorsheepTest, EachStateShowsItsPreviewButtonsAndBubble)
{
    struct Case {
        const char* name;
        int index;
        int racesWon;
        bool unlocked;
        bool panel;
        bool blue;
        const char* bubble;
        std::vector<std::string> tapSounds;
        std::vector<std::string> tapSignals;
    };
    // Sponsor 1 needs 3 races and has them, so its blue button asks for the unlock. Sponsor 2
    // needs 12 and has 7, so the bubble says 5 and the grey button gives just a sound. The
    // unlocked sponsor has no panel, so nothing is tapped.
    const std::vector<Case> cases{
        {"available and locked", 1, 3, false, true, true, nullptr, {"sndPress"}, {"ViewSponsorsheep.unlockSponsor:1"}},
        {"12 races with 7 won", 2, 7, false, true, false, "5 more, %races", {"sndUnavailable"}, {}},
        {"unlocked", 0, 1, true, false, false, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registerPictures();
        winRaces(c.racesWon);
        sponsors->sponsors()[static_cast<std::size_t>(c.index)]->setUnlocked(c.unlocked);
        auto screen = openSponsors();
        ASSERT_NE(screen, nullptr);
        // Records a signal as its type, followed by a colon and the id when it carries a sponsor.
        // The listener is dropped before the screen is hidden, so the screen's leaving adds
        // nothing to the next round.
        auto listening = screen->listenSignal([this](const std::string& type, const std::any& data) {
            const auto* vo = std::any_cast<std::shared_ptr<bramble::VOSponsor>>(&data);
            signals.push_back(type + (vo && *vo ? ":" + std::to_string((*vo)->id()) : ""));
        });
        screen->selectSponsor(c.index);
        runtime.advance(1.2);
        auto* box = screen->sponsorBox();
        ASSERT_NE(box->picture(), nullptr);
        // The colour is a tint multiplied into the picture: white leaves it as drawn, black turns
        // it into a silhouette.
        EXPECT_EQ(box->picture()->color(), c.unlocked ? 0xFFFFFFu : 0x000000u);
        EXPECT_TRUE(screen->panelInfos()->visible()) << "the information panel shows in every state";
        auto* panel = screen->panelActive();
        EXPECT_EQ(panel->visible(), c.panel);
        if (c.panel) {
            EXPECT_EQ(panel->btnBlue()->visible(), c.blue);
            EXPECT_EQ(panel->btnBlue()->listening(), c.blue);
            EXPECT_EQ(panel->btnGrey()->visible(), !c.blue);
            EXPECT_EQ(panel->btnGrey()->listening(), !c.blue);
            const std::string quantity = std::to_string(screen->currentSponsor()->quantity());
            // One replacement is expected: the second %friends stays in the text, as does the
            // second %races in the bubble.
            EXPECT_EQ(panel->friendsBlue()->text(), "Needs " + quantity + " friends, %friends");
            EXPECT_EQ(panel->bubble()->visible(), c.bubble != nullptr);
            if (c.bubble) {
                EXPECT_EQ(panel->bubble()->txtInfos()->text(), c.bubble);
            }
            liftActivePanel(*screen);
            const auto [x, y] = centre(c.blue ? *panel->btnBlue() : *panel->btnGrey(), *stage);
            // Selecting has already played a sound; cleared so that the tap's own sound is
            // compared.
            mixer->clearHistory();
            tap(x, y);
            EXPECT_EQ(played(), c.tapSounds);
        }
        EXPECT_EQ(signals, c.tapSignals);
        signals.clear();
        listening.reset();
        bramble::EventUI hide(bramble::EventUI::HIDE, nullptr, ViewSponsorsheep::viewClass(), nullptr, "screen");
        context->dispatch(hide);
        ASSERT_EQ(live<ViewSponsorsheep>(), nullptr);
        // winRaces() sets wins and clears none, so without this the 7 wins of one round would
        // still count in the next, which asks for 1.
        for (const auto& race : races->races())
            race->setWin(0);
        mixer->clearHistory();
    }
}

// An unlock of the current sponsor: the panel leaves, the preview grows back in colour, and
// choosing it again keeps the panel out; another sponsor's unlock changes nothing.
TEST_F(ViewSponsorsheepTest, AnUnlockRecoloursThePreviewAndSendsThePanelAway)
{
    winRaces(3);
    auto screen = openSponsors();
    screen->selectSponsor(1);
    runtime.advance(1.2);
    ASSERT_TRUE(screen->panelActive()->visible());
    // Names sponsor 2 while sponsor 1 is selected, so the panel has to stay.
    bramble::EventSponsor other(bramble::EventSponsor::UNLOCKED, nullptr, sponsors->sponsors()[2]->cloneSponsor());
    screen->onSponsorUnlocked(other);
    EXPECT_TRUE(screen->panelActive()->visible());

    // The flag is set on a clone, so the screen has to recognise its current sponsor in a
    // different object and take the new state from the event.
    auto unlocked = sponsors->sponsors()[1]->cloneSponsor();
    unlocked->setUnlocked(true);
    bramble::EventSponsor event(bramble::EventSponsor::UNLOCKED, nullptr, unlocked);
    screen->onSponsorUnlocked(event);
    EXPECT_TRUE(screen->currentSponsor()->unlocked());
    EXPECT_EQ(screen->sponsorBox()->picture(), nullptr) << "the silhouette shrinks away";
    runtime.advance(0.6);
    ASSERT_NE(screen->sponsorBox()->picture(), nullptr);
    EXPECT_EQ(screen->sponsorBox()->picture()->color(), 0xFFFFFFu);
    EXPECT_FALSE(screen->panelActive()->visible());
    // Leaving and coming back fills the panels anew; the panel staying out shows that the screen
    // kept the unlocked state for this sponsor.
    screen->selectSponsor(0);
    screen->selectSponsor(1);
    runtime.advance(1.2);
    EXPECT_FALSE(screen->panelActive()->visible());
}

// Selections within half a second: the preview and both panels show only the last.
TEST_F(ViewSponsorsheepTest, SeveralSelectionsWithinHalfASecondShowOnlyTheLast)
{
    auto screen = openSponsors();
    const auto first = screen->sponsorBox()->picture();
    screen->selectSponsor(1);
    runtime.advance(0.2);
    screen->selectSponsor(2);
    // Now 0.4 s after the first selection and 0.2 s after the second, no picture is up yet; a
    // further 0.4 s brings that of sponsor 2. A change still running for sponsor 1 would leave a
    // second child in the holder.
    runtime.advance(0.2);
    EXPECT_EQ(screen->sponsorBox()->picture(), nullptr);
    runtime.advance(0.4);
    ASSERT_NE(screen->sponsorBox()->picture(), nullptr);
    EXPECT_NE(screen->sponsorBox()->picture(), first);
    EXPECT_EQ(screen->sponsorBox()->holder()->numChildren(), 1) << "the earlier pictures are gone";
    EXPECT_EQ(screen->sponsorBox()->sponsor()->id(), 2);
    runtime.advance(1);
    EXPECT_EQ(screen->panelInfos()->txtTitle()->text(), "Bakery");
    EXPECT_EQ(screen->panelInfos()->sponsor()->id(), 2);
    EXPECT_TRUE(screen->panelInfos()->flattened());
    EXPECT_TRUE(screen->panelActive()->visible());
    EXPECT_FALSE(screen->panelActive()->btnBlue()->visible()) << "sponsor 2 is out of reach";
}

// A touch that begins on a box selects it at once, also when it goes on to drag the strip;
// past the last box nothing is chosen.
TEST_F(ViewSponsorsheepTest, ATouchOnABoxSelectsItAndBeyondTheLastNothing)
{
    auto screen = openSponsors();
    // Drops the sound of the opening selection, so the single press expected at the end belongs to
    // this gesture.
    mixer->clearHistory();
    touch(platform::display::TouchPhase::Began, boxX(1), ROW_MIDDLE);
    EXPECT_EQ(screen->currentSponsor()->id(), 1);
    EXPECT_DOUBLE_EQ(screen->selector()->x(), boxX(1));
    touch(platform::display::TouchPhase::Moved, boxX(1) - 100, ROW_MIDDLE);
    EXPECT_DOUBLE_EQ(screen->strip()->x(), -100) << "the strip follows the finger";
    // 600 to the left would carry the strip past its right end, so its x stops where that end
    // meets the edge of the 800 wide stage.
    touch(platform::display::TouchPhase::Moved, boxX(1) - 600, ROW_MIDDLE);
    EXPECT_DOUBLE_EQ(screen->strip()->x(), 800 - screen->stripWidth()) << "no further than its end";
    touch(platform::display::TouchPhase::Ended, boxX(1) - 600, ROW_MIDDLE);
    EXPECT_EQ(screen->currentSponsor()->id(), 1);
    EXPECT_EQ(played(), std::vector<std::string>{"sndPress"});

    const double step = screen->boxSize().x + screen->spacing();
    // A step is 260 + 50 = 310. 630 holds two whole steps and gives box 2; 940 holds three, and
    // there is no box 3; a negative place gives -1 as well.
    EXPECT_EQ(screen->boxIndexAt(2 * step + 10), 2);
    EXPECT_EQ(screen->boxIndexAt(3 * step + 10), -1);
    EXPECT_EQ(screen->boxIndexAt(-1), -1);
}

// The tutorial's focus ids: the activation panel's two buttons, nothing else.
TEST_F(ViewSponsorsheepTest, TheFocusIdsGiveTheActivationButtons)
{
    auto screen = openSponsors();
    // No race is won here, so the first sponsor is out of reach and the blue button is not on
    // show, yet its id still gives it.
    EXPECT_EQ(screen->getFocusButton("active").get(), screen->panelActive()->btnBlue());
    EXPECT_EQ(screen->getFocusButton("active_disabled").get(), screen->panelActive()->btnGrey());
    EXPECT_EQ(screen->getFocusButton("sponsors"), nullptr);
}

// Home shown: the screen slides away, signals it is hidden 1.01 s later, and its mediator has the
// stack remove it and its atlases.
TEST_F(ViewSponsorsheepTest, HomeSendsTheScreenAwayAfterItsExit)
{
    auto screen = openSponsors();
    bramble::EventUI home(bramble::EventUI::SHOW, nullptr, bramble::ViewClass("ViewHome"));
    context->dispatch(home);
    EXPECT_TRUE(screen->strip()->isFlattened());
    // One second falls just short of the exit, the further 0.1 s just past it. The local pointer
    // still holds the screen then, so the check is on its removal, not its destruction.
    runtime.advance(1.0);
    EXPECT_NE(live<ViewSponsorsheep>(), nullptr);
    runtime.advance(0.1);
    EXPECT_EQ(live<ViewSponsorsheep>(), nullptr);
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("sponsorsheepScreen"));
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("sponsorPreview_world0"));
}

} // namespace
} // namespace sponsors_test
