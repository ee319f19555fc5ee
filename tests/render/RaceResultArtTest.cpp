#include "config/ConfigApplication.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/raceresult/RaceResultRecords.hpp"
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

using bramble::ViewRaceResult;
using namespace result_test;

// The result screen from the shipped layout and packs (HD set) on a 960 x 640 stage, half the
// design frame.
class RaceResultArtTest : public art_test::ArtFixture {
protected:
    RaceResultArtTest() : ArtFixture(1) {}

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
        // The jingles on a silent mixer: the sound library is not what is looked at here.
        auto mixer = std::make_shared<platform::audio::SilentMixer>();
        bramble::AudioEngine::installMixer(mixer);
        for (const char* id : {"jingleVictory", "jingleDefeat", "musicMenu"}) {
            auto loaded = mixer->loadSound(audio_test::monoWavMs(200), id);
            ASSERT_TRUE(loaded) << loaded.error();
            bramble::AudioEngine::createSound(id)->setSound(loaded.value());
        }
    }
    void TearDown() override
    {
        if (screen)
            screen->remove();
        screen.reset();
        platform::text::Translations::clear();
        bramble::AudioEngine::reset();
        bramble::ConfigApplication::reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // The screen as the stack makes it, its atlases loaded as the start-up and its build load them.
    void open(std::shared_ptr<bramble::DataBuilderRaceResult> data)
    {
        if (screen)
            screen->remove();
        ASSERT_TRUE(loadPacks("views", Kind::View, {"hud", "raceResultScreen"}));
        screen = std::make_shared<ViewRaceResult>();
        stage->addChild(screen);
        screen->registerView();
        screen->update(std::move(data));
        screen->show();
        runtime.advance(2);
    }

    // The footer's strip over the screen, as the shots should show it: its right half and the
    // mirrored left half.
    void withFooter()
    {
        ASSERT_TRUE(loadPacks("views", Kind::View, {"header"}));
        auto texture = bramble::GetVantelAssets::getTexture("backFooter");
        ASSERT_NE(texture, nullptr);
        for (const bool left : {true, false}) {
            auto half = std::make_shared<platform::display::Image>(texture);
            half->setX(480);
            half->setY(512);
            if (left)
                half->setScaleX(-1);
            stage->addChild(half);
        }
    }

    std::shared_ptr<ViewRaceResult> screen;
};

// A won race with combos on both sides and a lost one: every picture and text of the layout is
// there, the block rests 60 design units above the bottom, and nothing warns. With
// BRAMBLE_ART_SHOTS set the two are saved there.
TEST_F(RaceResultArtTest, TheBlockDrawsFromItsOwnAtlasAndTheHud)
{
    struct Case {
        const char* shot;
        Match match;
    };
    for (const Case& c : {Case{"result_won", {kStrong, kWeak, Speed, Defense, {15, 25}}},
                          Case{"result_lost", {kWeak, kStrong, None, Attack, {}}}}) {
        SCOPED_TRACE(c.shot);
        open(record(decide(c.match), race("ranked", {120, 3, 40, 0, 2, 7})));
        ASSERT_NE(screen->bloc(), nullptr);
        EXPECT_NEAR(screen->bloc()->y() + screen->bloc()->height(), 640 - 30, 1);
        // The rows stand clear of the footer's plank (its top at 1094 in the design frame).
        for (const char* low :
             {ViewRaceResult::TXT_REWARD, ViewRaceResult::ICON_SOFT, ViewRaceResult::TXT_XP}) {
            auto part = screen->part(low);
            ASSERT_NE(part, nullptr) << low;
            EXPECT_LE(screen->bloc()->y() + part->y() + part->height(), 1094 / 2.0) << low;
        }
        const auto frame = draw();
        const auto box = art_test::drawnBox(frame);
        withFooter();
        draw();
        writeShot(c.shot);
        stage->removeChildAt(stage->numChildren() - 1);
        stage->removeChildAt(stage->numChildren() - 1);
        EXPECT_NEAR(box.bottom, 640 - 30, 3);
        EXPECT_NEAR(box.left, 45, 3);
        EXPECT_NEAR(box.right, 45 + 480, 3);
        for (const char* icon : {ViewRaceResult::COMBO_PLAYER, ViewRaceResult::COMBO_OPPONENT}) {
            auto part = screen->part(icon);
            ASSERT_NE(part, nullptr);
            if (!part->visible())
                continue;
            // Inside the block, clear of its column's right edge.
            EXPECT_LT(part->x() + part->width(), screen->bloc()->width());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The longest of the game's texts for each field fits its box on one line, in every language.
TEST_F(RaceResultArtTest, EveryLabelFitsItsBoxInEveryLanguage)
{
    // The widest numbers a race pays or scores: every combo and eight sponsors of the most points.
    const std::vector<std::pair<std::string, std::string>> numbers = {
        {ViewRaceResult::TXT_REWARD, "745"},
        {ViewRaceResult::TXT_XP, "155 xp"},
    };
    for (const char* name : {"en", "fr", "es"}) {
        SCOPED_TRACE(name);
        language(name);
        open(record(decide({kStrong, kWeak, Speed, Defense})));
        std::vector<std::pair<std::string, std::string>> texts = numbers;
        for (const char* field :
             {ViewRaceResult::SCORE_PLAYER, ViewRaceResult::SCORE_OPPONENT, ViewRaceResult::POINTS_SPONSOR})
            texts.emplace_back(field, ViewRaceResult::pointsText(760));
        for (int round = 0; round < 4; ++round)
            for (bool player : {true, false})
                texts.emplace_back(ViewRaceResult::roundTextName(round, player),
                                   ViewRaceResult::pointsText(140));
        for (const auto& [field, text] : texts)
            if (auto found = screen->text(field))
                found->setText(text);
        for (const char* field : {ViewRaceResult::PLAYER_TITLE, ViewRaceResult::OPPONENT_TITLE,
                                  ViewRaceResult::TITLE_SCORE, ViewRaceResult::TITLE_REWARD})
            texts.emplace_back(field, "");
        for (const auto& entry : texts) {
            const std::string& field = entry.first;
            auto found = screen->text(field);
            ASSERT_NE(found, nullptr) << field;
            SCOPED_TRACE(field + ": " + found->text());
            ASSERT_FALSE(found->text().empty());
            const auto bounds = found->textBounds();
            EXPECT_GT(bounds.height, 0);
            EXPECT_LE(bounds.width, found->boxWidth());
            EXPECT_LE(bounds.y + bounds.height, found->boxHeight());
            EXPECT_EQ(found->lines().size(), 1u);
        }
        draw();
        writeShot(std::string("result_labels_") + name);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
