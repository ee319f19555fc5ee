/*
 * Opens the save-conflict pop-up with a local and a remote summary in three languages, and checks
 * that its texts fit, that each card stands above its own button and that the pictures have
 * textures. The summaries are translated when they are built, so a round loads the packs, sets the
 * language, fills the record and only then opens the pop-up. The buttons' label needs a detour
 * through a second copy of their layout.
 */
#include "controllers/commands/build/datas/DataBuilderConflict.hpp"
#include "views/components/ViewConflict.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace art_test {
namespace {

using platform::text::Translations;

// The save-conflict pop-up from its real pack.
class ConflictArtTest : public PopupArtFixture {
protected:
    // No pack is named here, since each round loads the view's own TEXTURES list itself.
    ConflictArtTest() : PopupArtFixture({}) {}

    // A summary with the widest values a save shows.
    static std::string summary(const char* level, const char* won)
    {
        // Builds four lines split by newlines: date, time, level and races. With "38" and "148"
        // the last two end in " 38" and " 148". The labels come out in the language set at the
        // time of the call.
        return Translations::translate("CONFLICT_POPUP_DATE") + " 28/12/2026\n" +
               Translations::translate("CONFLICT_POPUP_TIME") + " 23h58m59s\n" +
               Translations::translate("CONFLICT_POPUP_LEVEL") + " " + level + "\n" +
               Translations::translate("CONFLICT_POPUP_RACENUMBER") + " " + won;
    }
};

TEST_F(ConflictArtTest, BothSummariesAndChoicesFitTheirCardsInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        // Each removal drops the atlas; the kept pack makes it again.
        ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewConflict::TEXTURES));
        this->language(language);
        auto record = std::make_shared<bramble::DataBuilderConflict>();
        record->dateLocal = summary("38", "148");
        record->dateRemote = summary("1", "0");
        // Checking one summary is enough, as both are made from the same four keys.
        EXPECT_EQ(record->dateLocal.find("CONFLICT_POPUP"), std::string::npos) << "a text for every key";
        auto popup = open<bramble::ViewConflict>(record);
        EXPECT_EQ(popup->title().find("CONFLICT_POPUP"), std::string::npos);
        for (const char* field : {"txtTitle", "txtSave1", "txtSave2"}) {
            // The cast gives null both for a missing path and for a child that is not a text
            // field. The assertion then ends the whole test, so the remaining languages do not
            // run.
            auto text = std::dynamic_pointer_cast<platform::display::TextField>(popup->resolveUI(field));
            ASSERT_NE(text, nullptr) << field;
            EXPECT_EQ(text->text().find("CONFLICT_POPUP"), std::string::npos) << field;
        }
        expectTextsFit(*popup, "conflict");
        expectAbove(*popup, "txtTitle", "iCard1");
        expectAbove(*popup, "iDevice", "txtSave1");
        expectAbove(*popup, "iCloud", "txtSave2");
        // The buttons' label is drawn into their images: it is measured on its own layout.
        const std::string& label = popup->localButton()->label();
        EXPECT_EQ(label.find("CONFLICT_POPUP"), std::string::npos);
        // The sprite stays off the stage: it only carries a fresh copy of the button's layout,
        // whose text field gets the same label. One line no wider than its box means that the
        // label also fits in the image.
        auto probe = std::make_shared<platform::display::Sprite>();
        bramble::BasicUI layout(probe, popup->localButton()->layoutName());
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(layout.resolveUI("sButton.text"));
        ASSERT_NE(field, nullptr);
        field->setText(label);
        EXPECT_EQ(field->lines().size(), 1u) << label;
        EXPECT_LE(field->textBounds().width, field->boxWidth()) << label;
        layout.destroy();

        // Each card stands above its own button, the two side by side inside the frame.
        for (const auto& [card, button] : {std::pair{"iCard1", popup->localButton()},
                                           std::pair{"iCard2", popup->remoteButton()}}) {
            SCOPED_TRACE(card);
            // Card and button are both measured in the pop-up's space, which lets the last check
            // hold the button's bottom edge against the background's height.
            const auto cardBounds = popup->resolveUI(card)->getBounds(popup.get());
            const auto buttonBounds = button->content()->getBounds(popup.get());
            EXPECT_LE(cardBounds.y + cardBounds.height, buttonBounds.y);
            EXPECT_GE(buttonBounds.x, cardBounds.x);
            EXPECT_LE(buttonBounds.x + buttonBounds.width, cardBounds.x + cardBounds.width);
            EXPECT_LE(buttonBounds.y + buttonBounds.height, popup->backgroundH());
        }

        for (const char* picture : {"iCard1", "iCard2", "iDevice", "iCloud"}) {
            auto image = std::dynamic_pointer_cast<platform::display::Image>(popup->resolveUI(picture));
            ASSERT_NE(image, nullptr) << picture;
            EXPECT_NE(image->texture(), nullptr) << picture << " comes from the pack";
        }
        draw();
        writeShot(std::string("conflict_") + language);
        popup->remove();
        stage->removeChild(popup.get());
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
