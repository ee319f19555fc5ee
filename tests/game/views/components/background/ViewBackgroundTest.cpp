/*
 * Checks the scenery behind the screens: which pieces belong to which screen, how they are
 * layered, and how one set rolls out while the next rolls in. The first test asks plain lookup
 * functions; the others draw screens on a registered view and read its pieces back. Each
 * drawScreen() replaces the current grass, decor and foreground, and with a transition the old set
 * stays on as a leaving set until about a second has passed. Accessors such as decor() give the
 * current piece, so old ones have to be fetched before the next draw.
 */
#include "views/components/ViewBackground.hpp"

#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "views/components/background/UIBackgroundParts.hpp"
#include "views/mediators/MediatorBackground.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/raceresult/RaceResultRecords.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace background_test {
namespace {

using bramble::MediatorBackground;
using bramble::UIDecors;
using bramble::UIGrass;
using bramble::UIScreenForeground;
using bramble::ViewBackground;

// Sixty degrees, about 1.047 radians. The sign in the tests gives the side to which a set rolls.
constexpr double kRoll = std::numbers::pi / 3;

// Needs no stage or view, as the functions asked are static.
TEST(BackgroundScenery, EachScreenClassHasItsPiecesAndGround)
{
    // view is the key for the mediator's lookup; the screen name found there is the key for the
    // three layout lookups.
    struct Case {
        const char* view;
        const char* screen;
        bool record;
        bool ground;
        const char* grass;
        const char* decor;
        const char* front;
    };
    // "none" stands for a piece without a layout. The maps and race screens are known and still
    // have no pieces and no ground, which differs from a view that is not known at all.
    const std::vector<Case> cases = {
        {"ViewHome", "homeScreen", false, true, "grass", "homeScreenBack", "homeScreenFront"},
        {"ViewGarage", "garageScreen", false, true, "grass", "garageScreenBack", "garageScreenFront"},
        {"ViewCusto", "custoScreen", true, true, "grass", "custoScreenBack", "custoScreenFront"},
        {"ViewSponsorsheep", "sponsorsheepScreen", false, true, "grass", "sponsorsheepScreenBack", "none"},
        {"ViewRaceResult", "raceResultScreen", true, true, "grass", "raceResultScreenBack", "raceResultScreenFront"},
        {"ViewMaps", "mapsScreen", false, false, "none", "none", "none"},
        {"ViewRace", "raceScreen", false, false, "none", "none", "none"},
    };
    for (const Case& c : cases) {
        const auto scenery = MediatorBackground::sceneryFor(c.view);
        // Must stop the test here, since the lines below dereference the result.
        ASSERT_TRUE(scenery) << c.view;
        EXPECT_EQ(scenery->screen, c.screen);
        EXPECT_EQ(scenery->passesRecord, c.record) << c.view;
        EXPECT_EQ(scenery->showGround, c.ground) << c.view;
        EXPECT_EQ(UIGrass::layoutFor(c.screen), c.grass) << c.screen;
        EXPECT_EQ(UIDecors::layoutFor(c.screen), c.decor) << c.screen;
        EXPECT_EQ(UIScreenForeground::layoutFor(c.screen), c.front) << c.screen;
    }
    // These views, and an empty name, have no scenery entry.
    for (const char* other : {"ViewSheep", "ViewBackground", "ViewWaiting", "ViewCredits", ""})
        EXPECT_FALSE(MediatorBackground::sceneryFor(other)) << other;
}

// The background's own layouts with pictures of their art's sizes.
class ViewBackgroundTest : public widget_test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Registered ahead of the view, because registerView() already builds the sky and the
        // ground, before any screen is drawn.
        widget_test::registerAtlas({{"groundArc", 1160, 448},
                                    {"grassArc", 1160, 400},
                                    {"skyHills", 2000, 440},
                                    {"cloud0", 420, 200},
                                    {"cloud1", 320, 160},
                                    {"cloud2", 520, 220},
                                    {"sun", 256, 256},
                                    {"homeBarn", 620, 560},
                                    {"homeTree", 360, 480},
                                    {"homeFence", 580, 172},
                                    {"homeBush", 280, 150},
                                    {"homeFlowers", 320, 140},
                                    {"resultBanner", 760, 220},
                                    {"podiumOne", 400, 280},
                                    {"podiumTwo", 400, 280},
                                    {"signName", 460, 400}});
        view = std::make_shared<ViewBackground>();
        stage->addChild(view);
        view->registerView();
    }
    void TearDown() override
    {
        // Taken down while the stage is still there. The last test has already removed the view by
        // then, so a second remove() has to be harmless.
        view->remove();
        view.reset();
        WidgetFixture::TearDown();
    }

    // Gives null when the label is missing or does not name a text field, so callers assert on it
    // before reading the text.
    std::shared_ptr<platform::display::TextField> text(bramble::BasicUI* piece, const char* label)
    {
        return std::dynamic_pointer_cast<platform::display::TextField>(piece->resolveUI(label));
    }

    // Joins the log into one text, so that a failed check on the warnings shows what was logged.
    std::string logged() const
    {
        std::string all;
        for (const std::string& line : log->lines)
            all += line + "\n";
        return all;
    }

    std::shared_ptr<ViewBackground> view;
};

TEST_F(ViewBackgroundTest, TheLayersStandSkyDecorGroundForegroundAndPivotOnTheWheel)
{
    // A child with a higher index is drawn over the lower ones, so this order puts the sky at the
    // back and the foreground holder in front.
    ASSERT_EQ(view->numChildren(), 4);
    EXPECT_EQ(view->getChildAt(0), view->sky()->content());
    EXPECT_EQ(view->getChildAt(1), view->decorHolder());
    EXPECT_EQ(view->getChildAt(2), view->ground()->content());
    EXPECT_EQ(view->getChildAt(3), view->foregroundHolder());
    // Until a screen is drawn: sky and ground, no scenery.
    EXPECT_FALSE(view->grass());
    EXPECT_EQ(view->foregroundHolder()->numChildren(), 0);

    view->drawScreen("homeScreen", "none");
    // Grass first in the foreground holder, then the foreground.
    ASSERT_EQ(view->foregroundHolder()->numChildren(), 2);
    EXPECT_EQ(view->foregroundHolder()->getChildAt(0), view->grass()->content());
    EXPECT_EQ(view->foregroundHolder()->getChildAt(1), view->foreground()->content());
    // The three pieces have different types, and the braced list needs a common one, hence the
    // casts to the base.
    for (bramble::BasicUI* piece : {static_cast<bramble::BasicUI*>(view->grass()),
                                    static_cast<bramble::BasicUI*>(view->decor()),
                                    static_cast<bramble::BasicUI*>(view->foreground())}) {
        // The pivot equals the position, so an unturned piece stays where its layout puts it. The
        // point is at the middle of the 1920 wide stage and 3151 - 1280 = 1871 units below its
        // foot, so a turn carries the scenery along a wide arc.
        EXPECT_DOUBLE_EQ(piece->content()->pivotX(), 960);
        EXPECT_DOUBLE_EQ(piece->content()->pivotY(), 3151);
        EXPECT_DOUBLE_EQ(piece->x(), 960);
        EXPECT_DOUBLE_EQ(piece->y(), 3151);
    }
    EXPECT_TRUE(view->grass()->contentAsSprite()->isFlattened());
    EXPECT_TRUE(view->decor()->contentAsSprite()->isFlattened());
    // The foreground is left unflattened; its podium and its name sign still move after the draw.
    EXPECT_FALSE(view->foreground()->contentAsSprite()->isFlattened());
    // The first screen stands still and its foreground is there at once.
    EXPECT_DOUBLE_EQ(view->decor()->rotation(), 0);
    EXPECT_DOUBLE_EQ(view->foreground()->alpha(), 1);
    EXPECT_EQ(log->count("w:"), 0u) << logged();
}

TEST_F(ViewBackgroundTest, AChangeRollsTheOldSceneryOutAndTheNewInByTheTransition)
{
    // The angles the old set ends at and the new set starts from; they are opposite, so both turn
    // the same way. For RightToLeft the old goes from 0 to -60 degrees while the new goes from 60
    // to 0.
    struct Case {
        const char* transition;
        double leaving;
        double entering;
    };
    for (const Case& c : {Case{"RightToLeft", -kRoll, kRoll}, Case{"LeftToRight", kRoll, -kRoll}}) {
        // Drawn with "none", so the second round starts from a still home screen with nothing left
        // over from the first.
        view->drawScreen("homeScreen", "none");
        // Fetched before the change, after which the accessors give the new pieces. The plain
        // pointers are last read at 0.95 s, while the leaving set still exists.
        UIGrass* oldGrass = view->grass();
        UIDecors* oldDecor = view->decor();
        UIScreenForeground* oldFront = view->foreground();
        const auto oldDecorContent = oldDecor->content();

        view->drawScreen("raceResultScreen", c.transition, result_test::record(result_test::decide(
                                                               {result_test::kStrong, result_test::kWeak})));
        EXPECT_EQ(view->leavingSets(), 1u);
        // Read before any time has passed: the new decor has to start at its entering angle.
        EXPECT_NEAR(view->decor()->rotation(), c.entering, 1e-9) << c.transition;
        // The new pieces lie on top of the leaving ones.
        EXPECT_EQ(view->decorHolder()->getChildAt(1), view->decor()->content());
        // Grass and foreground of both sets: 2 + 2.
        EXPECT_EQ(view->foregroundHolder()->numChildren(), 4);
        EXPECT_DOUBLE_EQ(view->foreground()->alpha(), 1);

        runtime.advance(0.35);
        // The old foreground fades out well before its set has finished rolling.
        EXPECT_NEAR(oldFront->alpha(), 0, 1e-9) << c.transition;
        runtime.advance(0.6);
        // Out-back overshoots the angle before it settles there.
        EXPECT_NEAR(oldGrass->rotation(), c.leaving, 0.1) << c.transition;
        EXPECT_NEAR(oldDecorContent->rotation(), c.leaving, 0.1) << c.transition;
        // Now 1.05 s in all, past the second after which the old set is dropped.
        runtime.advance(0.1);
        EXPECT_EQ(view->leavingSets(), 0u) << c.transition;
        EXPECT_EQ(view->decorHolder()->numChildren(), 1);
        EXPECT_EQ(view->foregroundHolder()->numChildren(), 2);
        // A tight tolerance is possible here because the entering roll has fully settled.
        EXPECT_NEAR(view->decor()->rotation(), 0, 1e-9) << c.transition;
        EXPECT_NEAR(view->grass()->rotation(), 0, 1e-9) << c.transition;
    }
    EXPECT_EQ(log->count("w:"), 0u) << logged();
}

TEST_F(ViewBackgroundTest, EachLeavingSetGoesASecondAfterItsOwnTransition)
{
    view->drawScreen("homeScreen", "none");
    view->drawScreen("raceResultScreen", "RightToLeft");
    // The first set is due to go at 1 s. The second starts to leave at 0.5 s and is due at 1.5 s.
    runtime.advance(0.5);
    view->drawScreen("homeScreen", "LeftToRight");
    EXPECT_EQ(view->leavingSets(), 2u);
    // At 1.05 s the first set is gone and the second is not; the decor holder has the current
    // piece and the one still leaving.
    runtime.advance(0.55);
    EXPECT_EQ(view->leavingSets(), 1u);
    EXPECT_EQ(view->decorHolder()->numChildren(), 2);
    // At 1.55 s the second set has gone as well.
    runtime.advance(0.5);
    EXPECT_EQ(view->leavingSets(), 0u);
    EXPECT_EQ(view->decorHolder()->numChildren(), 1);
}

TEST_F(ViewBackgroundTest, WithoutATransitionOrAfterTheRaceTheOldPiecesGoAtOnce)
{
    view->drawScreen("homeScreen", "none");
    // The last argument turns the ground off; the calls that leave it out show the ground.
    view->drawScreen("raceScreen", "RightToLeft", nullptr, false);
    // The race's pieces are empty holders; the ground and the sky's elements are gone.
    EXPECT_EQ(view->decor()->contentAsSprite()->numChildren(), 0);
    EXPECT_EQ(view->grass()->contentAsSprite()->numChildren(), 0);
    EXPECT_FALSE(view->ground()->visible());
    EXPECT_FALSE(view->sky()->elementsVisible());
    EXPECT_TRUE(view->sky()->contentAsSprite()->isFlattened());
    // Lets the home set finish leaving, so that the count of 0 below is about the race's pieces.
    runtime.advance(1.1);

    view->drawScreen("raceResultScreen", "none");
    EXPECT_EQ(view->leavingSets(), 0u);
    EXPECT_EQ(view->decorHolder()->numChildren(), 1);
    EXPECT_EQ(view->foregroundHolder()->numChildren(), 2);
    EXPECT_DOUBLE_EQ(view->decor()->rotation(), 0);
    // The ground and the sky's elements must come back by themselves on the next screen that has
    // them.
    EXPECT_TRUE(view->ground()->visible());
    EXPECT_TRUE(view->sky()->elementsVisible());
}

TEST_F(ViewBackgroundTest, TheResultsWordAndPodiumFollowTheOutcome)
{
    struct Case {
        result_test::Match match;
        const char* word;
        bool first;
    };
    // An even match shows the second podium, like a defeat; the first one is kept for a victory.
    const std::vector<Case> cases = {
        {{result_test::kStrong, result_test::kWeak}, "RACERESULT_VICTORY", true},
        {{result_test::kWeak, result_test::kStrong}, "RACERESULT_DEFEAT", false},
        {{result_test::kStrong, result_test::kStrong}, "RACERESULT_EQUALITY", false},
    };
    for (const Case& c : cases) {
        view->drawScreen("raceResultScreen", "none", result_test::record(result_test::decide(c.match)));
        auto word = text(view->decor(), UIDecors::RESULT_TEXT);
        ASSERT_TRUE(word);
        // The expected words are the text keys themselves.
        EXPECT_EQ(word->text(), c.word);
        // The word differs from record to record, and the decor still has to end up flattened with
        // it.
        EXPECT_TRUE(view->decor()->contentAsSprite()->isFlattened());
        // Exactly one of the two podiums shows, so both are checked, with opposite expectations.
        EXPECT_EQ(view->foreground()->resolveUI(UIScreenForeground::PODIUM_FIRST)->visible(), c.first) << c.word;
        EXPECT_EQ(view->foreground()->resolveUI(UIScreenForeground::PODIUM_SECOND)->visible(), !c.first) << c.word;
    }
    // No record: the word and the podium stay as laid out.
    view->drawScreen("raceResultScreen", "none");
    // The earlier rounds filled this word, so an empty one shows that the decor was built afresh
    // and not reused.
    EXPECT_EQ(text(view->decor(), UIDecors::RESULT_TEXT)->text(), "");
    EXPECT_TRUE(view->foreground()->resolveUI(UIScreenForeground::PODIUM_FIRST)->visible());
    EXPECT_EQ(log->count("w:"), 0u) << logged();
}

TEST_F(ViewBackgroundTest, ThePodiumPopsInHalfASecondLateUnderTheWinnersFeet)
{
    view->drawScreen("raceResultScreen", "none");
    auto podium = view->foreground()->resolveUI(UIScreenForeground::PODIUM);
    ASSERT_TRUE(podium);
    runtime.advance(0.4);
    // At 0.4 s the half-second delay is still running, so the podium waits at half its size.
    EXPECT_NEAR(podium->scaleX(), 0.5, 1e-9);
    runtime.advance(0.7);
    // At 1.1 s in all the pop is over and the size has settled at 1.
    EXPECT_NEAR(podium->scaleX(), 1, 1e-9);
    EXPECT_NEAR(podium->alpha(), 1, 1e-9);
    // Feet of the animals layer's podium animal, tilted as it leans.
    EXPECT_NEAR(podium->x(), 1356, 1e-9);
    EXPECT_NEAR(podium->y(), 905, 1e-9);
    EXPECT_NEAR(podium->rotation(), 10 * std::numbers::pi / 180, 1e-9);
}

TEST_F(ViewBackgroundTest, OnlyTheCustomisationScenerysSignTakesTheName)
{
    // The screen's record names the sign; the wool pops in with it.
    auto record = std::make_shared<bramble::DataBuilderCusto>();
    // The sign takes its text from the record's animal, so the animal is set before the draw.
    record->animal = std::make_shared<bramble::VOAnimal>();
    record->animal->setName("Dolly");
    view->drawScreen("custoScreen", "none", record);
    EXPECT_FALSE(log->contains("has no \"sHairs\""));
    // The trailing underscore is needed because "signed" is a C++ keyword.
    auto signed_ = text(view->foreground(), UIScreenForeground::NAME_TEXT);
    ASSERT_TRUE(signed_);
    EXPECT_EQ(signed_->text(), "Dolly");
    view->updateAnimalName("Bramble");
    // Looked up again, so the check holds whether the update changes the field or puts a new one
    // in its place.
    auto name = text(view->foreground(), UIScreenForeground::NAME_TEXT);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Bramble");
    runtime.advance(1.2);
    EXPECT_NEAR(view->foreground()->resolveUI(UIScreenForeground::NAME_SIGN)->scaleX(), 1, 1e-9);

    view->drawScreen("homeScreen", "none");
    // Empties the log so that the count below covers the update alone. The home scenery has no
    // sign, and the name must then be passed over without a warning.
    log->lines.clear();
    view->updateAnimalName("Other");
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(ViewBackgroundTest, RemovingTearsDownThePendingRollsToo)
{
    view->drawScreen("homeScreen", "none");
    view->drawScreen("raceResultScreen", "RightToLeft");
    // Removed at once, while the home set is still rolling out and its end is still to come.
    view->remove();
    EXPECT_EQ(view->leavingSets(), 0u);
    EXPECT_FALSE(view->sky());
    // Runs past the second at which the leaving set would have been dropped; a roll still pending
    // would now act on removed pieces.
    runtime.advance(1.5);
    EXPECT_EQ(log->count("e:"), 0u);
}

} // namespace
} // namespace background_test
