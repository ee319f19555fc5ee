/*
 * Builds the header bar from real layouts and texture packs and checks it in English, French and
 * Spanish. One test takes the whole view through its life: load the atlas, register, update with a
 * player record, drop the free-gems button, draw. The other skips the view and measures text on
 * the bare layout, with sample values put into its fields. Both lean on global state (scale,
 * layouts, configuration, sounds, translations) that SetUp prepares and TearDown clears, so that
 * nothing carries over into the next test.
 */
#include "config/ConfigApplication.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "controllers/commands/build/datas/DataBuilderHeader.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewHeader.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "platform/audio/TestSounds.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;
using bramble::ViewHeader;

// The header from the shipped layout and packs (HD set) on a 960 x 640 stage, half the design
// frame.
class HeaderArtTest : public art_test::ArtFixture {
protected:
    HeaderArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::ConfigApplication::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        platform::display::FontRegistry::instance().registerEmbeddedFonts();
        language("en");
        auto mixer = std::make_shared<platform::audio::SilentMixer>();
        bramble::AudioEngine::installMixer(mixer);
        // The press sound is a short wave made in memory and registered under its id, so no sound
        // file is needed.
        auto loaded = mixer->loadSound(audio_test::monoWavMs(200), "sndPress");
        ASSERT_TRUE(loaded) << loaded.error();
        bramble::AudioEngine::createSound("sndPress")->setSound(loaded.value());
        // The hud pack is loaded just here, while the first test loads the header pack again in
        // each pass.
        ASSERT_TRUE(loadPacks("views", Kind::View, {"hud", "header"}));
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, and the second test makes no
        // header at all, so the pointer may be null here.
        if (header)
            header->remove();
        header.reset();
        // Views and widgets go first, while the layouts, sounds and translations they were built
        // with are still in place.
        for (auto& widget : widgets)
            widget->destroy();
        widgets.clear();
        platform::text::Translations::clear();
        bramble::AudioEngine::reset();
        bramble::ConfigApplication::reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    std::shared_ptr<ViewHeader> header;
    // Layouts built by the second test. They are kept here so that TearDown can destroy them even
    // if an assertion leaves the test early.
    std::vector<std::unique_ptr<bramble::BasicUI>> widgets;
};

// The bar with a rich player and its free-gems button dropped, from the real packs, warns of
// nothing missing.
TEST_F(HeaderArtTest, TheBarBuildsFromItsPacksWithoutWarnings)
{
    for (const char* name : {"en", "fr", "es"}) {
        SCOPED_TRACE(name);
        language(name);
        // From the second language on, the header of the previous pass is still held and must be
        // removed before its atlas is loaded afresh.
        if (header)
            header->remove();
        // Its removal let the atlas go, as a soft reboot does.
        ASSERT_TRUE(loadPacks("views", Kind::View, {"header"}));
        header = std::make_shared<ViewHeader>();
        stage->addChild(header);
        header->registerView();
        auto record = std::make_shared<bramble::DataBuilderHeader>();
        record->user = std::make_shared<bramble::VOUser>();
        record->user->setSoftMoney(123456);
        record->user->setHardMoney(9876);
        record->user->setTicketsCount(8);
        record->user->setMaxTickets(8);
        // 150 lies midway between the level's bounds of 100 and 200 set below, so the progress is
        // neither empty nor full.
        record->user->setXp(150);
        bramble::VOLevel level;
        level.setId(42);
        level.setMinXP(100);
        level.setMaxXP(200);
        record->user->level() = level;
        record->canShowPubReward = true;
        header->update(record);
        header->showFreeNotes();
        // The button drops over time. The clock has to run until it has come to rest, since its
        // position is compared with the rest position to within 1e-6.
        runtime.advance(5.5);
        ASSERT_NE(header->freeNotesButton(), nullptr);
        EXPECT_NEAR(header->freeNotesButton()->y(), header->freeNotesRestY(), 1e-6);
        for (const auto& button : {header->backButton(), header->ticketsButton(), header->settingsButton(),
                                   header->creditsButton(), header->inboxButton()}) {
            ASSERT_NE(button, nullptr);
            EXPECT_GT(button->width(), 0);
            // The check takes x as the button's middle: on the 960 wide stage a button 100 wide
            // may have its x at 910 at most.
            EXPECT_LE(button->x() + button->width() / 2, 960);
        }
        draw();
        writeShot(std::string("header_") + name);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The labels and the largest counters the bar shows are not cut by their text boxes, in any of
// the game's languages.
TEST_F(HeaderArtTest, EveryLabelFitsItsBoxInEveryLanguage)
{
    // A text field's path in the layout and a function giving the text to try in it. As a
    // function, the value is worked out at the time of the call, after the language has been
    // switched; a string stored here would be translated once, before the loop.
    struct Field {
        const char* path;
        std::string (*value)();
    };
    const std::vector<Field> fields = {
        {ViewHeader::BTN_BACK_TEXT, [] { return platform::text::Translations::translate("HEADER_BACK"); }},
        {"buttonFreeNotes.labelTxt", [] { return platform::text::Translations::translate("GENERIC_FREE_NOTES"); }},
        {ViewHeader::TXT_LEVEL, [] { return ViewHeader::levelText(99); }},
        {ViewHeader::TXT_SOFT, [] { return std::string("999999"); }},
        {ViewHeader::TXT_HARD, [] { return std::string("999999"); }},
        {ViewHeader::TXT_TICKETS, [] { return std::string("99/99"); }},
    };
    for (const char* name : {"en", "fr", "es"}) {
        language(name);
        auto content = std::make_shared<bramble::SpriteVantel>();
        stage->addChild(content);
        // The reference stays good while the vector grows: growing moves the owning pointers, not
        // the layouts they point to.
        auto& layout = *widgets.emplace_back(std::make_unique<bramble::BasicUI>(content, ViewHeader::LAYOUT));
        for (const Field& f : fields) {
            auto field = std::dynamic_pointer_cast<display::TextField>(layout.resolveUI(f.path));
            // The cast gives null both for a path that finds nothing and for an object that is not
            // a text field, so one check covers the two.
            ASSERT_NE(field, nullptr) << f.path;
            field->setText(f.value());
            SCOPED_TRACE(std::string(name) + ": " + f.path + " = " + field->text());
            const auto bounds = field->textBounds();
            EXPECT_GT(bounds.height, 0);
            // The text's offset from the top counts too: text 30 high that starts at 4 needs a box
            // at least 34 high.
            EXPECT_LE(bounds.y + bounds.height, field->boxHeight());
            EXPECT_LE(bounds.width, field->boxWidth());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
