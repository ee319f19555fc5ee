/*
 * Checks two tutorial widgets, an arrow and a dialog, on a stage whose time the tests move by
 * hand. Each fixture builds its widget on a new sprite once the base fixture has put up the atlas
 * and the texts, and destroys it before the base takes its own state down. The tests call show,
 * hide or a setter, advance the runtime by fractions of a second, then compare position, scale,
 * visibility and, for the dialog, the ids its click events carried. Times add up within a test, so
 * changing one advance shifts the expectations after it.
 */
#include "models/vos/ftu/VOActionFTU.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/ftu/UIArrowFTU.hpp"
#include "views/components/ftu/UIBubbleFTU.hpp"
#include "views/components/ftu/UIDialogFTU.hpp"
#include "views/components/ftu/UIPersoFTU.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/ftu/FTUWidgetsFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace ftu_test {
namespace {

using bramble::UIArrowFTU;
using bramble::UIDialogFTU;
using bramble::VOActionFTU;
using platform::display::TouchPhase;

// Rotation is in radians while the cases are written in degrees: 90 * kDegree is pi / 2.
constexpr double kDegree = std::numbers::pi / 180;

class UIArrowFTUTest : public FTUWidgetsFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it registers the atlas, and the arrow must have its image
        // as soon as it is built.
        FTUWidgetsFixture::SetUp();
        arrow = std::make_unique<UIArrowFTU>(addSprite());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use image()
        // without checking it again.
        ASSERT_NE(arrow->image(), nullptr);
    }
    void TearDown() override
    {
        // The arrow goes before the base is torn down, while the stage it was added to is still
        // up.
        arrow->destroy();
        arrow.reset();
        FTUWidgetsFixture::TearDown();
    }

    std::unique_ptr<UIArrowFTU> arrow;
};

TEST_F(UIArrowFTUTest, EachDirectionTurnsTheArrowAndKeepsItsRadiusAwayWhicheverTheSign)
{
    struct Case {
        const char* direction;
        double degrees;
        double distance;
    };
    // Radii 50 wide and 20 high: "top" and "bottom" stand 20 away, the others 50.
    const std::vector<Case> cases{
        {"left", 0, 50},     {"topLeft", 45, 50},      {"top", 90, 20},     {"topRight", 135, 50},
        {"right", 180, 50},  {"bottomRight", 225, 50}, {"bottom", 270, 20}, {"bottomLeft", 315, 50},
    };
    for (const Case& each : cases) {
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(each.direction) + (sign < 0 ? " negative" : ""));
            // Both signs run through the same expectations: radii of -50 and 50 must each give a
            // pivot of -50, so only the size of a radius counts.
            arrow->setTarget({300, 400}, each.direction, sign * 50, sign * 20);
            EXPECT_DOUBLE_EQ(arrow->x(), 300);
            EXPECT_DOUBLE_EQ(arrow->y(), 400);
            // The remainder folds the difference into -pi to pi, so a turn of -45 degrees passes
            // for 315 and the test does not depend on which of the two the arrow stores.
            EXPECT_NEAR(std::remainder(arrow->rotation() - each.degrees * kDegree, 2 * std::numbers::pi), 0, 1e-9);
            // A negative pivot pushes the picture away from the arrow's origin, which sits on the
            // target. With "top" the pivot is (-20, 58), so the image point (0, 58) lies 20 from
            // the origin, and the quarter turn puts it at (300, 420).
            EXPECT_DOUBLE_EQ(arrow->image()->pivotX(), -each.distance);
            // Half of the picture's height of 116, so the arrow turns about its long axis.
            EXPECT_DOUBLE_EQ(arrow->image()->pivotY(), 58);
            // The tip: the image's left edge, on the target's side.
            const auto tip = arrow->image()->localToGlobal({0, 58});
            EXPECT_NEAR(tip.x, 300 + each.distance * std::cos(each.degrees * kDegree), 1e-6);
            EXPECT_NEAR(tip.y, 400 + each.distance * std::sin(each.degrees * kDegree), 1e-6);
        }
    }

    // An unknown direction moves the arrow and keeps its turn and its distance.
    arrow->setTarget({10, 20}, "sideways", 99, 99);
    EXPECT_DOUBLE_EQ(arrow->x(), 10);
    // The 315 degrees and the 50 below are what the last case, "bottomLeft", left behind;
    // reordering the cases changes both values.
    EXPECT_NEAR(std::remainder(arrow->rotation() - 315 * kDegree, 2 * std::numbers::pi), 0, 1e-9);
    EXPECT_DOUBLE_EQ(arrow->image()->pivotX(), -50);
}

TEST_F(UIArrowFTUTest, TwoShowsMakeOnePulseAndTheHideSetsTheScaleBackToExactlyOne)
{
    EXPECT_FALSE(arrow->visible()) << "hidden at first";
    EXPECT_FALSE(arrow->image()->touchable());
    // Counted from this first show, the scale is read at 0.5, 1.0, 1.5 and 2.5 s and must be 1.1,
    // 1.2, 1.1 and 1.1: one second up, one second down, then up again. The second show at 0.3 s
    // must not move any of these moments.
    arrow->show();
    runtime.advance(0.3);
    arrow->show();
    EXPECT_TRUE(arrow->visible());
    runtime.advance(0.2);
    // A second pulse from the first's value would have restarted the climb at 0.3 s.
    EXPECT_NEAR(arrow->scaleX(), 1.1, 1e-6);
    EXPECT_NEAR(arrow->scaleY(), 1.1, 1e-6);
    runtime.advance(0.5);
    EXPECT_NEAR(arrow->scaleX(), 1.2, 1e-6);
    runtime.advance(0.5);
    EXPECT_NEAR(arrow->scaleX(), 1.1, 1e-6) << "back down in the second second";
    runtime.advance(1.0);
    EXPECT_NEAR(arrow->scaleX(), 1.1, 1e-6) << "and up again, for ever";

    arrow->hide();
    EXPECT_FALSE(arrow->visible());
    // Compared exactly, unlike the readings above: the hide has to set the value itself, as a
    // scale left at 1.1 or nearly 1 would be the start of the next pulse.
    EXPECT_EQ(arrow->scaleX(), 1.0);
    EXPECT_EQ(arrow->scaleY(), 1.0);
    runtime.advance(1.0);
    EXPECT_EQ(arrow->scaleX(), 1.0) << "no pulse left running";
    // The unchanged scale alone could hide a tween that still runs without effect, so the juggler
    // is asked as well.
    EXPECT_FALSE(stage->juggler().containsTweens(arrow->content().get()));
}

// A dialog on the stage above a full-stage quad standing for the shield, its clicks counted.
class UIDialogFTUTest : public FTUWidgetsFixture {
protected:
    void SetUp() override
    {
        FTUWidgetsFixture::SetUp();
        shield = std::make_shared<platform::display::Quad>(1920, 1280, 0x000000);
        // Added before the dialog's sprite, so the shield lies underneath it.
        stage->addChild(shield);
        dialog = std::make_unique<UIDialogFTU>(addSprite());
        clickListening = dialog->listen(UIDialogFTU::CLICK_NEXT, [this](platform::Event& event) {
            auto& click = static_cast<bramble::vantel::EventBasic&>(event);
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing, so a wrong or empty payload is noted as "none" and fails the comparison of
            // ids.
            const auto* action = std::any_cast<std::shared_ptr<VOActionFTU>>(&click.data());
            clicks.push_back(action && *action ? (*action)->dialogId() : "none");
        });
        hello = action("FTU_WELCOME_FARMER_HELLO");
        dialog->updateAction(hello);
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it is dropped before the dialog is taken apart.
        clickListening.reset();
        // Null when a test has already destroyed and released the dialog itself.
        if (dialog)
            dialog->destroy();
        dialog.reset();
        FTUWidgetsFixture::TearDown();
    }

    static std::shared_ptr<VOActionFTU> action(const std::string& key)
    {
        auto made = std::make_shared<VOActionFTU>();
        made->setType("dialog");
        made->setDialogId(key);
        return made;
    }

    double persoX() const { return dialog->perso()->x(); }
    // The growth is read from the object inside the bubble widget, not from the widget's own
    // scale.
    double bubbleScale() const { return dialog->bubble()->bubble()->scaleX(); }
    std::string speech() const { return dialog->bubble()->text()->text(); }

    std::shared_ptr<platform::display::Quad> shield;
    std::unique_ptr<UIDialogFTU> dialog;
    platform::ListenerHandle clickListening;
    std::shared_ptr<VOActionFTU> hello;
    std::vector<std::string> clicks;
};

TEST_F(UIDialogFTUTest, TheBubbleHoldsTheSpeechAndTheHint)
{
    ASSERT_NE(dialog->bubble()->text(), nullptr);
    ASSERT_NE(dialog->bubble()->textNext(), nullptr);
    EXPECT_EQ(speech(), "Hello there!");
    EXPECT_EQ(dialog->bubble()->textNext()->text(), "Tap to continue");
    EXPECT_EQ(dialog->bubble()->text()->vAlign(), platform::display::VAlign::Center);
    EXPECT_EQ(dialog->bubble()->textNext()->autoSize(), platform::display::TextFieldAutoSize::Vertical);
}

TEST_F(UIDialogFTUTest, ATouchEndingAnywhereSendsOneClickAndOtherPhasesNone)
{
    dialog->show();
    struct Case {
        const char* what;
        std::vector<TouchPhase> phases;
        double x;
        double y;
        int clicks;
    };
    const std::vector<Case> cases{
        {"a tap on the shield", {TouchPhase::Began, TouchPhase::Ended}, 1800, 100, 1},
        {"a tap on the character", {TouchPhase::Began, TouchPhase::Ended}, 200, 1000, 1},
        {"only a begin", {TouchPhase::Began}, 900, 600, 0},
        {"a begin and a move", {TouchPhase::Began, TouchPhase::Moved}, 900, 600, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Cleared for each case, which also drops whatever the previous case's closing touch may
        // have sent.
        clicks.clear();
        for (TouchPhase phase : each.phases)
            touch(phase, each.x, each.y);
        EXPECT_EQ(clicks.size(), static_cast<std::size_t>(each.clicks));
        // A case that stops at a begin or a move leaves a touch open. It is ended off the stage,
        // after the count was checked, so the next case starts with a new touch.
        if (each.phases.back() != TouchPhase::Ended)
            touch(TouchPhase::Ended, -10, -10);
    }
}

TEST_F(UIDialogFTUTest, ATapBeforeTheBubbleHasGrownCountsAndNoneAfterTheHideOrTheDestroy)
{
    dialog->show();
    runtime.advance(0.2);
    EXPECT_EQ(bubbleScale(), 0) << "not visible yet";
    tap(900, 600);
    EXPECT_EQ(clicks, std::vector<std::string>{"FTU_WELCOME_FARMER_HELLO"});

    dialog->hide();
    // No time has passed since the hide, so the dialog must stop listening at the call and not at
    // the end of its half-second slide.
    tap(900, 600);
    EXPECT_EQ(clicks.size(), 1u);

    dialog->show();
    dialog->destroy();
    tap(900, 600);
    EXPECT_EQ(clicks.size(), 1u);
    // Lets a second run after the destroy while the object still exists, so that anything the show
    // had scheduled would come due here.
    runtime.advance(1);
    dialog.reset();
}

TEST_F(UIDialogFTUTest, TheTimelineOfAShowAndAHide)
{
    const double width = dialog->perso()->width();
    EXPECT_DOUBLE_EQ(width, 560);
    EXPECT_FALSE(dialog->visible());
    EXPECT_DOUBLE_EQ(persoX(), -width);
    EXPECT_DOUBLE_EQ(dialog->perso()->y(), bramble::GetVantelAssets::offsetY());

    dialog->show();
    EXPECT_TRUE(dialog->visible());
    EXPECT_DOUBLE_EQ(persoX(), -width) << "off the left edge at 0 s";
    EXPECT_EQ(bubbleScale(), 0);
    // The show in order: a wait until 1.0 s, the character's slide from -560 to 0 until 1.5 s,
    // then the bubble's growth until 1.75 s.
    runtime.advance(1.0);
    EXPECT_NEAR(persoX(), -width, 1e-6) << "the character waits a second";
    runtime.advance(0.25);
    EXPECT_NEAR(persoX(), -width / 2, 1e-6);
    runtime.advance(0.25);
    EXPECT_NEAR(persoX(), 0, 1e-6) << "in place at 1.5 s";
    EXPECT_NEAR(bubbleScale(), 0, 1e-6);
    // The growth is linear over 0.25 s: 0.12 / 0.25 = 0.48.
    runtime.advance(0.12);
    EXPECT_NEAR(bubbleScale(), 0.48, 1e-6);
    runtime.advance(0.13);
    EXPECT_NEAR(bubbleScale(), 1, 1e-6) << "full size at 1.75 s";

    dialog->hide();
    // Hiding runs both movements at once, unlike the show: after 0.25 s the bubble is gone and the
    // character is halfway, at -280.
    runtime.advance(0.25);
    EXPECT_NEAR(bubbleScale(), 0, 1e-6) << "the bubble shrinks in 0.25 s";
    EXPECT_FALSE(dialog->bubble()->visible());
    EXPECT_NEAR(persoX(), -width / 2, 1e-6);
    EXPECT_TRUE(dialog->visible());
    runtime.advance(0.25);
    EXPECT_NEAR(persoX(), -width, 1e-6) << "the character slides out in 0.5 s";
    EXPECT_FALSE(dialog->perso()->visible());
    EXPECT_FALSE(dialog->visible()) << "invisible at 0.5 s";
}

TEST_F(UIDialogFTUTest, HiddenAndShownAgainItStaysVisibleAndOnlyTheTextChanges)
{
    dialog->show();
    runtime.advance(2);

    // The next dialog at once: nothing moves.
    dialog->hide();
    // Hide, new text and show follow each other with no frame between them, so the second show has
    // to cancel the hide before it moves anything.
    dialog->updateAction(action("FTU_WELCOME_FARMER_LUGGAGES"));
    dialog->show();
    runtime.advance(1);
    EXPECT_NEAR(persoX(), 0, 1e-6);
    EXPECT_NEAR(bubbleScale(), 1, 1e-6);
    EXPECT_EQ(speech(), "Put your bags down.");

    // Within the half second of the hide.
    dialog->hide();
    // Past the 0.25 s at which the bubble turns invisible but short of the 0.5 s at which the
    // dialog does, so the show must bring back parts that are already hidden.
    runtime.advance(0.3);
    dialog->show();
    // Now 0.8 s after the hide; one left pending would have made the dialog invisible at 0.5 s.
    runtime.advance(0.5);
    EXPECT_TRUE(dialog->visible()) << "the pending hide was cancelled";
    EXPECT_TRUE(dialog->perso()->visible());
    EXPECT_TRUE(dialog->bubble()->visible());
    runtime.advance(2);
    EXPECT_NEAR(persoX(), 0, 1e-6) << "the show starts from where the hide had brought them";
    EXPECT_NEAR(bubbleScale(), 1, 1e-6);
}

} // namespace
} // namespace ftu_test
