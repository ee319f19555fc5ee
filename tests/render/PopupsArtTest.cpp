/*
 * Opens warning, settings, sponsor-unlock and dialog pop-ups in English, French and Spanish and
 * checks that their texts and buttons fit. Each pass switches the language, fills a record, passes
 * it to open(), measures and draws the pop-up, then removes it and takes it off the stage. The
 * language, the sound channels and the stage are shared by the passes of a test, so the language
 * is set before any text is translated and one pop-up goes before the next is opened. The warnings
 * gathered on the way are looked at once, at the end of each test.
 */
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "controllers/commands/build/datas/DataBuilderSettings.hpp"
#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewDialog.hpp"
#include "views/components/ViewSettings.hpp"
#include "views/components/ViewUnlockSponsor.hpp"
#include "views/components/ViewWarning.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButtonOnOff.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/audio/TestSounds.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchProcessor.hpp"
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
    // Joined after the packs the base fixture names itself, so the load order is buttons,
    // popupBase, hud, popupSettings.
    PopupsArtTest() : PopupArtFixture({"popupSettings"}) {}

    void SetUp() override
    {
        PopupArtFixture::SetUp();
        // The base fixture creates only "fx", and the settings passes fetch "music" too. A fatal
        // failure in the base SetUp returns only from there, so this line still runs, and
        // GoogleTest then skips the test body.
        bramble::AudioEngine::createChannel("music");
    }
};

// The present senders' warnings, and the settings with every switch both ways, in each language.
TEST_F(PopupsArtTest, EveryLabelFitsItsFieldInEveryLanguage)
{
    // Holds translation keys, not texts: the same table serves each language and is translated
    // inside the loop.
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
        // The loop variable hides the fixture's method of the same name, so the call needs this->.
        this->language(language);
        for (const Sender& sender : senders) {
            auto record = std::make_shared<bramble::DataBuilderWarning>();
            record->title = Translations::translate(sender.title);
            record->message = Translations::translate(sender.message);
            record->button1 = Translations::translate(sender.button);
            // A message that comes back equal to its key has no translation, and fitting the key
            // in its field would prove nothing.
            EXPECT_NE(record->message, sender.message) << "a text for every key";
            auto warning = open<bramble::ViewWarning>(record);
            expectTextsFit(*warning, std::string("warning ") + sender.message);
            draw();
            writeShot(std::string("warning_") + language + "_" + sender.message);
            // removeChild takes a plain pointer; the local shared_ptr keeps the pop-up alive
            // through both calls.
            warning->remove();
            stage->removeChild(warning.get());
        }
        // Mute is the opposite of the switch: on = true sets mute to false. The channels and the
        // save type are set before open(), so what the pop-up reads while it is filled belongs to
        // this pass. Each language gives two pictures, such as settings_en_off and settings_en_on.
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
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The sponsor-unlock pop-up with five helpers to pick, three ticked and the rest greyed, and the
// scroll bar of a longer list, in each language.
TEST_F(PopupsArtTest, TheUnlockPopupShowsItsFriendRowsButtonsAndScrollBar)
{
    // The rows' press sound, from memory: the art folder holds no sounds.
    auto mixer = std::make_shared<platform::audio::SilentMixer>();
    // The sound below is loaded through this same mixer, and must exist under the name "sndPress"
    // before the rows are tapped.
    bramble::AudioEngine::installMixer(mixer);
    auto loaded = mixer->loadSound(audio_test::monoWavMs(100), "sndPress");
    ASSERT_TRUE(loaded) << loaded.error();
    bramble::AudioEngine::createSound("sndPress")->setSound(loaded.value());

    // Picked by i % 5, so the long list of 25 helpers repeats each name five times, while the ids
    // run from 100 to 124 and stay distinct.
    const char* names[][2] = {{"Rosie", "Meadowsweet"}, {"Hamish", "McBramble"}, {"Clover", "Hayfield"},
                              {"Barnaby", "O'Meadow"}, {"Juniper", "Woolworth-Smythe"}};
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        this->language(language);
        // With 0 extra there are five helpers and the scroll bar must be hidden; with 20 there are
        // 25 and it must show.
        for (int extra : {0, 20}) {
            auto record = std::make_shared<bramble::DataBuilderUnlockSponsor>();
            record->sponsor = std::make_shared<bramble::VOSponsor>();
            // Matches the three rows tapped below, which is what makes the activate button active.
            record->sponsor->setQuantity(3);
            // Goes in ahead of the helpers and gets no id, so the record holds 6 or 26 friends in
            // all.
            auto farmer = std::make_shared<bramble::VOFriend>();
            farmer->setFName(Translations::translate("SPONSOR_WORLD0_ID0"));
            record->friends.push_back(farmer);
            for (int i = 0; i < 5 + extra; ++i) {
                auto vo = std::make_shared<bramble::VOFriend>();
                vo->setFbuid(std::to_string(100 + i));
                vo->setFName(names[i % 5][0]);
                vo->setLName(names[i % 5][1]);
                record->friends.push_back(vo);
            }
            auto popup = open<bramble::ViewUnlockSponsor>(record);
            // The placeholder must have been replaced by the time the pop-up is filled.
            EXPECT_EQ(popup->title().find("%friends"), std::string::npos);
            EXPECT_NE(popup->activateButton()->label(), "UNLOCKSPONSOR_ACTIVE");
            EXPECT_NE(popup->inviteButton()->label(), "UNLOCKSPONSOR_INVITE");
            EXPECT_EQ(popup->scroller()->visible(), extra > 0);
            ASSERT_NE(popup->scroller()->knob(), nullptr);
            EXPECT_GT(popup->scroller()->track()->width(), 0);
            if (extra == 0) {
                // Tapped where the player sees them: the pop-up is drawn at half size.
                for (std::size_t i : {0u, 2u, 4u}) {
                    // Rows 0, 2 and 4 are different rows tapped once each, so no tap undoes
                    // another and the count ends at 3.
                    const auto at = popup->rows()[i]->back()->content()->localToGlobal({100, 50});
                    // Both phases use touch 0 at the same point, with a step after each so that
                    // the press is handled before the release is queued.
                    for (auto phase : {display::TouchPhase::Began, display::TouchPhase::Ended}) {
                        stage->touchProcessor().enqueue(0, phase, at.x, at.y);
                        runtime.step();
                    }
                }
                EXPECT_EQ(popup->countSelect(), 3);
                EXPECT_TRUE(popup->activateButton()->active());
            }
            // Measured after the taps, so in the short list the ticked and greyed rows are covered
            // as well.
            expectTextsFit(*popup, "unlock sponsor");
            draw();
            writeShot(std::string("unlockSponsor_") + language + (extra ? "_long" : ""));
            popup->remove();
            stage->removeChild(popup.get());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The in-game dialog of the desktop: a Retry/Cancel prompt and the name input with a typed name,
// in each language; the texts fit, the buttons sit side by side inside the frame.
TEST_F(PopupsArtTest, TheInGameDialogFitsItsTextsAndButtonsInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        this->language(language);
        for (bool input : {false, true}) {
            auto record = std::make_shared<bramble::DataBuilderDialog>();
            record->input = input;
            record->cancelable = true;
            if (input) {
                record->title = Translations::translate("NATIVE_POPUP_PSEUDO_INPUT");
                record->prompt = Translations::translate("NATIVE_POPUP_PSEUDO_TITLE");
                record->buttons = {Translations::translate("NATIVE_POPUP_BUTTON_CONTINUE"),
                                   Translations::translate("NATIVE_POPUP_BUTTON_CANCEL")};
            } else {
                record->title = Translations::translate("NATIVE_POPUP_TITLE_WARNING");
                record->message = Translations::translate("NATIVE_POPUP_NEEDINTERNET_CREDITS");
                record->buttons = {Translations::translate("NATIVE_POPUP_BUTTON_CANCEL"),
                                   Translations::translate("NATIVE_POPUP_BUTTON_RETRY")};
                // Here the button that goes ahead, Retry, stands second. The input branch puts
                // Continue first and leaves primary at the record's default.
                record->primary = 1;
            }
            auto dialog = open<bramble::ViewDialog>(record);
            expectTextsFit(*dialog, input ? "input" : "alert");
            // Fatal, because the lines below index both buttons.
            ASSERT_EQ(dialog->buttons().size(), 2u);
            // Bounds are taken in the dialog's own coordinates, so the half scale set by open()
            // does not enter and they compare directly with the background's size.
            const auto first = dialog->buttons()[0]->content()->getBounds(dialog.get());
            const auto second = dialog->buttons()[1]->content()->getBounds(dialog.get());
            EXPECT_GE(first.x, 0);
            // Touching edges pass: a first button from 20 to 200 allows a second at 200, but not
            // at 199.
            EXPECT_LE(first.x + first.width, second.x) << "the buttons overlap";
            EXPECT_LE(second.x + second.width, dialog->backgroundW());
            EXPECT_LE(second.y + second.height, dialog->backgroundH());
            draw();
            writeShot(std::string("dialog_") + language + (input ? "_input" : "_alert"));
            dialog->remove();
            stage->removeChild(dialog.get());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
