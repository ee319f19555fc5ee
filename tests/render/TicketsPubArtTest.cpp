/*
 * Opens the ad-for-tickets pop-up in three languages and checks its texts, the stacking of
 * picture, offer and button, and that the button stays within the background. Each round loads the
 * textures, sets the language, opens the pop-up, measures and draws it, and takes it off the stage
 * again.
 */
#include "controllers/commands/build/datas/DataBuilderTicketsPub.hpp"
#include "views/components/ViewTicketsPub.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace art_test {
namespace {

// The ad-for-tickets pop-up from its real pack.
class TicketsPubArtTest : public PopupArtFixture {
protected:
    // No packs are named here because the test loads the pop-up's own texture list at the start of
    // each round.
    TicketsPubArtTest() : PopupArtFixture({}) {}
};

TEST_F(TicketsPubArtTest, TheScreenTheOfferAndTheButtonStackInsideTheFrameInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewTicketsPub::TEXTURES));
        this->language(language);
        auto popup = open<bramble::ViewTicketsPub>(std::make_shared<bramble::DataBuilderTicketsPub>());
        EXPECT_EQ(popup->title().find("TICKETS_POPUP"), std::string::npos) << "a text for every key";
        for (const char* field : {"txtLook", "sBtnLook.text"}) {
            auto text = std::dynamic_pointer_cast<platform::display::TextField>(popup->resolveUI(field));
            ASSERT_NE(text, nullptr) << field;
            EXPECT_FALSE(text->text().empty()) << field;
            // The keys are written with underscores, so one in the shown text gives away a key
            // without a translation.
            EXPECT_EQ(text->text().find("_"), std::string::npos) << field << ": " << text->text();
        }
        expectTextsFit(*popup, "ticketsPub");
        expectAbove(*popup, "iScreen", "txtLook");
        expectAbove(*popup, "txtLook", "sBtnLook");
        // Measured in the pop-up's own coordinates, so the comparison with the background's size
        // holds wherever the pop-up sits on the stage.
        const auto button = popup->lookButton()->content()->getBounds(popup.get());
        EXPECT_LE(button.y + button.height, popup->backgroundH());
        EXPECT_LE(button.x + button.width, popup->backgroundW());
        for (const char* picture : {"iScreen", "sBtnLook.iBack"}) {
            auto image = std::dynamic_pointer_cast<platform::display::Image>(popup->resolveUI(picture));
            ASSERT_NE(image, nullptr) << picture;
            // The image object can exist without a texture, so finding it by name is not enough.
            EXPECT_NE(image->texture(), nullptr) << picture << " comes from the pack";
        }
        draw();
        writeShot(std::string("ticketsPub_") + language);
        popup->remove();
        stage->removeChild(popup.get());
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
