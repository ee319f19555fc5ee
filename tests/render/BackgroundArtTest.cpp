#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewBackground.hpp"
#include "views/components/background/UIBackgroundParts.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/raceresult/RaceResultRecords.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using bramble::UIDecors;
using bramble::UIScreenForeground;
using bramble::ViewBackground;
using namespace result_test;

// The background from the shipped layouts and packs (HD set) on a 960 x 640 stage, half the
// design frame, with the atlases the start-up loads.
class BackgroundArtTest : public art_test::ArtFixture {
protected:
    BackgroundArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        platform::display::FontRegistry::instance().registerEmbeddedFonts();
        language("en");
        ASSERT_TRUE(loadPacks("views", Kind::View, {"background", "homeScreen"}));
        view = std::make_shared<ViewBackground>();
        stage->addChild(view);
        view->registerView();
    }
    void TearDown() override
    {
        view->remove();
        view.reset();
        platform::text::Translations::clear();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    std::shared_ptr<platform::display::TextField> field(bramble::BasicUI* piece, const char* label)
    {
        return std::dynamic_pointer_cast<platform::display::TextField>(piece->resolveUI(label));
    }

    std::shared_ptr<ViewBackground> view;
};

// The home scenery, a won and a lost result, the map's bare sky: drawn from the packs without a
// warning. With BRAMBLE_ART_SHOTS set they are saved there.
TEST_F(BackgroundArtTest, TheScenesDrawFromTheStartUpAtlases)
{
    view->drawScreen("homeScreen", "none");
    runtime.advance(1.2);
    draw();
    writeShot("background_home");

    struct Case {
        const char* shot;
        Match match;
    };
    for (const Case& c : {Case{"background_result_won", {kStrong, kWeak}},
                          Case{"background_result_lost", {kWeak, kStrong}}}) {
        SCOPED_TRACE(c.shot);
        view->drawScreen("raceResultScreen", "none", record(decide(c.match)));
        runtime.advance(1.2);
        auto podium = view->foreground()->resolveUI(UIScreenForeground::PODIUM);
        ASSERT_NE(podium, nullptr);
        // Half the design frame: the podium animal's feet.
        EXPECT_NEAR(podium->x(), 1356 / 2.0, 1e-6);
        EXPECT_NEAR(podium->y(), 905 / 2.0, 1e-6);
        draw();
        writeShot(c.shot);
    }

    view->drawScreen("mapsScreen", "RightToLeft", nullptr, false);
    runtime.advance(1.2);
    draw();
    writeShot("background_maps");
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The longest outcome word of each language fits its banner on one line, and the name sign takes
// the longest name an animal can have (ten letters).
TEST_F(BackgroundArtTest, TheWordsAndTheNameFitInEveryLanguage)
{
    for (const char* name : {"en", "fr", "es"}) {
        SCOPED_TRACE(name);
        language(name);
        for (const Match& match : {Match{kStrong, kWeak}, Match{kWeak, kStrong}, Match{kStrong, kStrong}}) {
            view->drawScreen("raceResultScreen", "none", record(decide(match)));
            auto word = field(view->decor(), UIDecors::RESULT_TEXT);
            ASSERT_NE(word, nullptr);
            SCOPED_TRACE(word->text());
            ASSERT_FALSE(word->text().empty());
            const auto bounds = word->textBounds();
            EXPECT_GT(bounds.height, 0);
            EXPECT_LE(bounds.width, word->boxWidth());
            EXPECT_LE(bounds.y + bounds.height, word->boxHeight());
            EXPECT_EQ(word->lines().size(), 1u);
        }
        draw();
        writeShot(std::string("background_word_") + name);
    }

    warnings.clear();
    // As the customisation screen's build does, its atlas before the scenery.
    ASSERT_TRUE(loadPacks("views", Kind::View, {"custoScreen"}));
    view->drawScreen("custoScreen", "none");
    for (const char* longest : {"Maximilian", "Bartholome"}) {
        view->updateAnimalName(longest);
        auto sign = field(view->foreground(), UIScreenForeground::NAME_TEXT);
        ASSERT_NE(sign, nullptr);
        SCOPED_TRACE(longest);
        const auto bounds = sign->textBounds();
        EXPECT_LE(bounds.width, sign->boxWidth());
        EXPECT_LE(bounds.y + bounds.height, sign->boxHeight());
        EXPECT_EQ(sign->lines().size(), 1u);
    }
    runtime.advance(1.2);
    draw();
    writeShot("background_sign");
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
