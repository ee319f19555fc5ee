/*
 * Opens the level-up pop-up and the rate and like prompts with their real packs and checks how
 * they are laid out. Each test loads the packs and sets the language before it opens a pop-up,
 * then tests the parts by name, draws a frame for writeShot and takes the pop-up off the stage.
 * The static helpers hold the shared checks: pictures have a texture, texts show no translation
 * key, labels fit and parts stay inside the frame. Warnings gather in the fixture and are checked
 * once, at the end of each test.
 */
#include "controllers/commands/build/datas/DataBuilderLevelUp.hpp"
#include "controllers/commands/build/datas/DataBuilderLike.hpp"
#include "controllers/commands/build/datas/DataBuilderRate.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/ViewLevelUp.hpp"
#include "views/components/ViewPushLike.hpp"
#include "views/components/ViewPushRate.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "render/PopupArtFixture.hpp"
#include "support/RecordingTracker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace art_test {
namespace {

// The level-up pop-up and the rate and like prompts from their real packs.
class LevelUpRateArtTest : public PopupArtFixture {
protected:
    // No packs are named here, as each test loads those of its own view.
    LevelUpRateArtTest() : PopupArtFixture({}) {}

    // The prompt reports its showing: a recorder takes it in place of the run's tracker.
    void SetUp() override
    {
        PopupArtFixture::SetUp();
        testing_support::RecordingTracker::install(tracker);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the tracker first, then the base fixture.
        bramble::TrackerManager::reset();
        PopupArtFixture::TearDown();
    }
    // GoogleTest makes a new fixture object for each test, so each one starts with a fresh
    // recorder.
    std::shared_ptr<testing_support::RecordingTracker> tracker = std::make_shared<testing_support::RecordingTracker>();

    static void expectFromPack(const bramble::PopupView& popup, const char* picture)
    {
        // The cast gives null both for a part that is missing and for one that is not an image, so
        // either one fails the check below.
        auto image = std::dynamic_pointer_cast<platform::display::Image>(popup.resolveUI(picture));
        ASSERT_NE(image, nullptr) << picture;
        EXPECT_NE(image->texture(), nullptr) << picture << " comes from the pack";
    }

    // Finding the start of a key, such as "LEVEL_UP", in the field means that the key itself is on
    // show in place of its translation.
    static void expectNoKey(const bramble::PopupView& popup, const char* field, const char* keyStart)
    {
        auto text = std::dynamic_pointer_cast<platform::display::TextField>(popup.resolveUI(field));
        ASSERT_NE(text, nullptr) << field;
        EXPECT_EQ(text->text().find(keyStart), std::string::npos) << field << ": " << text->text();
    }

    // A big button's label is drawn into its image: it is measured on its own layout.
    static void expectLabelFits(const bramble::UIBigButton& button)
    {
        auto probe = std::make_shared<platform::display::Sprite>();
        // Builds the button's layout a second time on a sprite of its own, so setting the text
        // here leaves the real button alone.
        bramble::BasicUI layout(probe, button.layoutName());
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(layout.resolveUI("sButton.text"));
        ASSERT_NE(field, nullptr);
        field->setText(button.label());
        // Both checks are needed: a label that wraps can be narrow enough for the box and still
        // take two lines.
        EXPECT_EQ(field->lines().size(), 1u) << button.label();
        EXPECT_LE(field->textBounds().width, field->boxWidth()) << button.label();
        layout.destroy();
    }

    // Inside the frame and below the title band.
    static void expectInsideFrame(const bramble::PopupView& popup, const platform::display::DisplayObject& part,
                                  const char* what)
    {
        // Measured in the pop-up's own coordinates, so its place on the stage plays no part. The
        // 140 below is the lower edge of the title band.
        const auto bounds = part.getBounds(&popup);
        EXPECT_GE(bounds.x, 0) << what;
        EXPECT_GE(bounds.y, 140) << what;
        EXPECT_LE(bounds.x + bounds.width, popup.backgroundW()) << what;
        EXPECT_LE(bounds.y + bounds.height, popup.backgroundH()) << what;
    }
};

// Opens six pop-ups, one for each of three languages with a hard and with a soft reward, since the
// two rewards differ in number and icon.
TEST_F(LevelUpRateArtTest, TheLevelUpPopupFitsItsLongestTextsInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        for (const bool hard : {true, false}) {
            SCOPED_TRACE(std::string(language) + (hard ? " hard" : " soft"));
            ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewLevelUp::TEXTURES));
            // The loop variable hides the fixture's method of the same name, so the call needs
            // this->.
            this->language(language);
            auto user = std::make_shared<bramble::VOUser>();
            bramble::VOLevel level;
            level.setId(88);
            // Exactly one reward is above zero in each pass, and the picture list below follows
            // it: iBills for 5000 hard, iPotato for 99999 soft.
            level.setRewardHard(hard ? 5000 : 0);
            level.setRewardSoft(hard ? 0 : 99999);
            user->setLevel(level);
            auto record = std::make_shared<bramble::DataBuilderLevelUp>();
            record->user = user;
            auto popup = open<bramble::ViewLevelUp>(record);
            EXPECT_EQ(popup->title().find("LEVEL_UP"), std::string::npos);
            expectNoKey(*popup, "txtReward", "LEVEL_UP");
            expectNoKey(*popup, "txtLevel", "GENERIC_LEVEL");
            expectTextsFit(*popup, "levelUp");
            for (const char* picture : {"iBadge", "iRewards", hard ? "iBills" : "iPotato", "iTicket"})
                expectFromPack(*popup, picture);
            expectAbove(*popup, "iBadge", "txtLevel");
            // Stops the test on a null button, which the next lines would follow.
            ASSERT_NE(popup->shareButton(), nullptr);
            expectLabelFits(*popup->shareButton());
            expectInsideFrame(*popup, *popup->shareButton()->content(), "share");
            // The share button stands below the reward panel.
            const auto panel = popup->resolveUI("iRewards")->getBounds(popup.get());
            // Y grows downwards, so the panel's lower edge may touch the top of the button but not
            // pass it.
            EXPECT_LE(panel.y + panel.height, popup->shareButton()->content()->getBounds(popup.get()).y);
            draw();
            writeShot(std::string("levelUp_") + language + (hard ? "_hard" : "_soft"));
            // The pop-up has to leave the stage as well, or it would still be there when the next
            // one is drawn and saved.
            popup->remove();
            stage->removeChild(popup.get());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Covers the prompt in its fullest state, with the tick showing, in three languages.
TEST_F(LevelUpRateArtTest, TheRatePromptFitsTicked)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewPushRate::TEXTURES));
        this->language(language);
        auto popup = open<bramble::ViewPushRate>(std::make_shared<bramble::DataBuilderRate>());
        EXPECT_EQ(popup->title().find("RATING"), std::string::npos);
        for (const char* field : {"tRate", "buttonNoLongerAsk.labelTxt", "buttonRate.labelTxt"})
            expectNoKey(*popup, field, "RATING");
        // Ticked, as the player sees it before closing.
        popup->resolveUI("buttonNoLongerAsk.iChecked")->setVisible(true);
        // Runs after the tick is made visible, so the texts are checked in the state that the shot
        // shows.
        expectTextsFit(*popup, "rate");
        for (const char* picture : {"iStars", "buttonNoLongerAsk.iBox", "buttonNoLongerAsk.iChecked",
                                    "buttonRate.iBack"})
            expectFromPack(*popup, picture);
        expectAbove(*popup, "iStars", "tRate");
        ASSERT_NE(popup->tickBox(), nullptr);
        ASSERT_NE(popup->rateButton(), nullptr);
        expectInsideFrame(*popup, *popup->tickBox()->content(), "tick box");
        expectInsideFrame(*popup, *popup->rateButton()->content(), "rate button");
        // All three bounds are taken in the pop-up's coordinates, so they can be compared
        // directly: text, then tick box, then rate button from top to bottom, with touching edges
        // allowed.
        const auto text = popup->resolveUI("tRate")->getBounds(popup.get());
        const auto box = popup->tickBox()->content()->getBounds(popup.get());
        const auto rate = popup->rateButton()->content()->getBounds(popup.get());
        EXPECT_LE(text.y + text.height, box.y);
        EXPECT_LE(box.y + box.height, rate.y);
        draw();
        writeShot(std::string("rate_") + language);
        popup->remove();
        stage->removeChild(popup.get());
    }
    // One check after the loop covers the three languages together; the message gives the first
    // warning only.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Only the title and the warnings are checked here, in French alone; the rest of the frame is left
// to the shot.
TEST_F(LevelUpRateArtTest, TheLikePromptIsItsTitledFrame)
{
    ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewPushLike::TEXTURES));
    language("fr");
    auto popup = open<bramble::ViewPushLike>(std::make_shared<bramble::DataBuilderLike>());
    EXPECT_EQ(popup->title().find("LIKE_POPUP"), std::string::npos);
    draw();
    writeShot("like_fr");
    popup->remove();
    stage->removeChild(popup.get());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
