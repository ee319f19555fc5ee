/*
 * Runs the tutorial's dialog through its speeches in three languages, then shows one greeting and
 * checks where farmer and bubble stand and that both are painted. The keys are taken from the
 * English catalogue, so a speech added there is covered without touching the test. One dialog
 * serves all the languages: the language is switched first, and each action then replaces the text
 * that is measured. The arrow is checked last, once the dialog is destroyed.
 */
#include "models/vos/ftu/VOActionFTU.hpp"
#include "views/components/ftu/UIArrowFTU.hpp"
#include "views/components/ftu/UIBubbleFTU.hpp"
#include "views/components/ftu/UIDialogFTU.hpp"
#include "views/components/ftu/UIPersoFTU.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include "render/ScreenArtFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::UIArrowFTU;
using bramble::UIDialogFTU;

// The tutorial's speech keys of the English catalogue.
std::vector<std::string> speechKeys()
{
    std::vector<std::string> keys;
    std::ifstream in(testing_support::assetsDir() / "locale" / "en.po");
    const std::string prefix = "msgid \"FTU_";
    // The prefix msgid and its opening quote take 7 characters and the closing quote one more,
    // hence the length less 8: a line of 14 characters holding FTU_AB yields those 6. The bubble's
    // hint is left out because it has a field of its own.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix) && line != "msgid \"FTU_BUBBLE_NEXT\"")
            keys.push_back(line.substr(7, line.size() - 8));
    return keys;
}

// The tutorial's widgets from the shipped layouts and the "ftu" pack on the half-size stage.
class TutorialArtTest : public art_test::ScreenArtFixture {
protected:
    void SetUp() override
    {
        ScreenArtFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the widgets are not built
        // without their pack.
        ASSERT_TRUE(loadPacks("views", Kind::View, {"ftu"}));
    }
};

TEST_F(TutorialArtTest, TheFarmerAndHisBubbleStandOnTheStageAndEverySpeechFits)
{
    const std::vector<std::string> keys = speechKeys();
    // A catalogue that cannot be opened gives no keys, and the loops below would then pass without
    // checking a speech.
    ASSERT_GT(keys.size(), 10u);
    auto holder = std::make_shared<platform::display::Sprite>();
    stage->addChild(holder);
    UIDialogFTU dialog(holder);
    const auto& speech = dialog.bubble()->text();
    ASSERT_NE(speech, nullptr);
    for (const char* code : {"en", "fr", "es"}) {
        SCOPED_TRACE(code);
        language(code);
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            auto action = std::make_shared<bramble::VOActionFTU>();
            action->setDialogId(key);
            dialog.updateAction(action);
            EXPECT_NE(speech->text(), key) << "a text for every key";
            const auto bounds = speech->textBounds();
            // Top and bottom are both checked, because text that is centred in its box spills over
            // at both ends when it is too tall.
            EXPECT_GE(bounds.y, 0);
            EXPECT_LE(bounds.y + bounds.height, speech->boxHeight());
            EXPECT_LE(bounds.width, speech->boxWidth());
        }
        const auto& hint = dialog.bubble()->textNext();
        ASSERT_NE(hint, nullptr);
        EXPECT_NE(hint->text(), "FTU_BUBBLE_NEXT");
        EXPECT_LE(hint->textBounds().width, hint->boxWidth());
    }

    // The loop ended in Spanish. The positions and the saved picture below are those of the
    // English greeting.
    language("en");
    auto hello = std::make_shared<bramble::VOActionFTU>();
    hello->setDialogId("FTU_WELCOME_FARMER_HELLO");
    dialog.updateAction(hello);
    dialog.show();
    // Moves the clock on by two seconds after show(), so that the positions are not read at its
    // very start.
    runtime.advance(2);
    const auto farmer = dialog.perso()->content()->getBounds(stage.get());
    const auto bubble = dialog.bubble()->bubble()->getBounds(stage.get());
    // The farmer stands on the bottom edge at the left; the bubble lies wholly on the stage.
    EXPECT_NEAR(farmer.x, 0, 1);
    // 640 is the stage's height, so the farmer's lower edge may miss the bottom by one pixel at
    // most.
    EXPECT_NEAR(farmer.y + farmer.height, 640, 1);
    EXPECT_GE(bubble.x, 0);
    EXPECT_GE(bubble.y, 0);
    EXPECT_LE(bubble.x + bubble.width, 960);
    EXPECT_LE(bubble.y + bubble.height, 640);
    EXPECT_LT(bubble.x, farmer.x + farmer.width) << "the tail reaches the farmer";
    const auto frame = draw();
    writeShot("tutorial_dialog");
    EXPECT_GT(art_test::drawnPixels(frame, 0, static_cast<int>(farmer.y), static_cast<int>(farmer.width),
                                    static_cast<int>(farmer.height), 4),
              1000);
    EXPECT_GT(art_test::drawnPixels(frame, static_cast<int>(bubble.x), static_cast<int>(bubble.y),
                                    static_cast<int>(bubble.width), static_cast<int>(bubble.height), 4),
              1000);
    dialog.destroy();

    auto arrowHolder = std::make_shared<platform::display::Sprite>();
    stage->addChild(arrowHolder);
    UIArrowFTU arrow(arrowHolder);
    ASSERT_NE(arrow.image(), nullptr);
    EXPECT_NE(arrow.image()->texture(), nullptr) << "the arrow comes from the pack";
    arrow.destroy();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
