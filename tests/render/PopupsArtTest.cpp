#include "controllers/commands/build/datas/DataBuilderSettings.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewSettings.hpp"
#include "views/components/ViewWarning.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButtonOnOff.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace art_test {
namespace {

namespace display = platform::display;
using platform::text::Translations;

class PopupsArtTest : public PopupArtFixture {
protected:
    PopupsArtTest() : PopupArtFixture({"popupSettings"}) {}

    void SetUp() override
    {
        PopupArtFixture::SetUp();
        bramble::AudioEngine::createChannel("music");
    }
};

// The present senders' warnings, and the settings with every switch both ways, in each language.
TEST_F(PopupsArtTest, EveryLabelFitsItsFieldInEveryLanguage)
{
    struct Sender {
        const char* title;
        const char* message;
        const char* button;
    };
    const Sender senders[] = {
        {"NATIVE_POPUP_TITLE_INFORMATION", "NATIVE_POPUP_DATA_UPDATED", "NATIVE_POPUP_BUTTON_CONTINUE"},
        {"NATIVE_POPUP_TITLE_INFORMATION", "NATIVE_POPUP_CONFLIT_RESOLVED", "NATIVE_POPUP_BUTTON_CONTINUE"},
        {"NATIVE_POPUP_TITLE_ERROR", "NATIVE_POPUP_DATA_ERROR", "NATIVE_POPUP_BUTTON_CONTINUE"},
        {"NATIVE_POPUP_TITLE_INFORMATION", "SHARING_DONE", "NATIVE_POPUP_BUTTON_CONTINUE"},
        {"NATIVE_POPUP_TITLE_WARNING", "NATIVE_POPUP_NEEDINTERNET_CREDITS", "NATIVE_POPUP_BUTTON_RETRY"},
        {"NATIVE_POPUP_TITLE_WARNING", "UNLOCKSPONSOR_NOT_ENOUGH_FRIENDS", "UNLOCKSPONSOR_INVITE"},
    };
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        for (const Sender& sender : senders) {
            auto record = std::make_shared<bramble::DataBuilderWarning>();
            record->title = Translations::translate(sender.title);
            record->message = Translations::translate(sender.message);
            record->button1 = Translations::translate(sender.button);
            EXPECT_NE(record->message, sender.message) << "a text for every key";
            auto warning = open<bramble::ViewWarning>(record);
            expectTextsFit(*warning, std::string("warning ") + sender.message);
            draw();
            writeShot(std::string("warning_") + language + "_" + sender.message);
            warning->remove();
            stage->removeChild(warning.get());
        }
        for (bool on : {false, true}) {
            bramble::AudioEngine::getChannel("fx")->setMute(!on);
            bramble::AudioEngine::getChannel("music")->setMute(!on);
            auto record = std::make_shared<bramble::DataBuilderSettings>();
            record->saveType = on ? "remote" : "local";
            record->aid = "1234567890";
            auto settings = open<bramble::ViewSettings>(record);
            EXPECT_NE(settings->title(), "SETTINGS_TITLE");
            expectTextsFit(*settings, "settings");
            draw();
            writeShot(std::string("settings_") + language + (on ? "_on" : "_off"));
            settings->remove();
            stage->removeChild(settings.get());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
