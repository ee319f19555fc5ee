/*
 * Opens the connect pop-up in English, French and Spanish and checks its texts, its picture and
 * the place of its button. Each pass loads the pop-up's pack again, sets the language, builds the
 * record, and only then opens and measures. The button's label is checked apart, on a second copy
 * of the layout that never goes on the stage.
 */
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "views/components/ViewPushConnect.hpp"
#include "views/components/uis/UIButton.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace art_test {
namespace {

// The connect pop-up from its real pack, with the texts its callers give it.
class PushConnectArtTest : public PopupArtFixture {
protected:
    // No packs of its own at set-up: the test loads them at the start of each pass.
    PushConnectArtTest() : PopupArtFixture({}) {}
};

TEST_F(PushConnectArtTest, TheMessageAndTheConnectButtonFitTheFrameInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        // Each removal drops the atlas; the kept pack makes it again.
        ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewPushConnect::TEXTURES));
        this->language(language);
        // The callback is empty because the test never presses the button.
        auto record = bramble::DataBuilderPushConnect::socialConnect([] {});
        // A text that still contains this key prefix was not translated.
        for (const std::string& text : {record->title, record->message, record->button1})
            EXPECT_EQ(text.find("FBPOPUP"), std::string::npos) << "a text for every key";
        auto popup = open<bramble::ViewPushConnect>(record);
        EXPECT_EQ(popup->title(), record->title);
        expectTextsFit(*popup, "pushConnect");

        // The cast gives null both for a missing element and for one that is not an image, so the
        // next check covers both.
        auto friends = std::dynamic_pointer_cast<platform::display::Image>(popup->resolveUI("iFriends"));
        ASSERT_NE(friends, nullptr);
        EXPECT_NE(friends->texture(), nullptr) << "the friends come from the pack";
        expectAbove(*popup, "iFriends", "txtMessage");

        // The label is drawn into the button's picture: it is measured on its own layout.
        auto probe = std::make_shared<platform::display::Sprite>();
        bramble::BasicUI layout(probe, bramble::ViewPushConnect::LAYOUT);
        auto label =
            std::dynamic_pointer_cast<platform::display::TextField>(layout.resolveUI("buttonFB.labelTxt"));
        ASSERT_NE(label, nullptr);
        label->setText(record->button1);
        // Both checks are needed: a label wrapped onto two lines could still be narrower than its
        // box.
        EXPECT_EQ(label->lines().size(), 1u) << record->button1;
        EXPECT_LE(label->textBounds().width, label->boxWidth()) << record->button1;
        layout.destroy();

        // The button stands under the message, inside the frame.
        ASSERT_NE(popup->connectButton(), nullptr);
        // Button and message are both measured in the pop-up's coordinates, so they compare with
        // each other and with the background whatever the scale.
        const auto button = popup->connectButton()->content()->getBounds(popup.get());
        const auto message = popup->resolveUI("txtMessage")->getBounds(popup.get());
        EXPECT_LE(message.y + message.height, button.y);
        EXPECT_GE(button.x, 0);
        EXPECT_LE(button.x + button.width, popup->backgroundW());
        EXPECT_LE(button.y + button.height, popup->backgroundH());

        draw();
        writeShot(std::string("pushConnect_") + language);
        popup->remove();
        stage->removeChild(popup.get());
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
