#include "controllers/commands/build/datas/DataBuilderFooter.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VOAnimal.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/ViewFooter.hpp"
#include "views/components/footer/FooterButtonsList.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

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
using bramble::FooterButtonsList;

// The footer from the shipped layouts and packs (HD set) on a 960 x 640 stage, half the design
// frame.
class FooterArtTest : public art_test::ArtFixture {
protected:
    FooterArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        display::FontRegistry::instance().registerEmbeddedFonts();
        ASSERT_TRUE(loadPacks("views", Kind::View, {"buttons"}));
        language("en");
    }
    void TearDown() override
    {
        if (footer) {
            footer->remove();
            footer.reset();
        }
        platform::text::Translations::clear();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // As the build command does: the atlas first, since a removed footer releases it.
    void open(bool adopted)
    {
        ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewFooter::TEXTURES));
        footer = std::make_shared<bramble::ViewFooter>();
        stage->addChild(footer);
        footer->registerView();
        auto record = std::make_shared<bramble::DataBuilderFooter>();
        record->animal = std::make_shared<bramble::VOAnimal>();
        record->animal->setAdopted(adopted);
        footer->update(record);
        footer->show();
    }
    void follow(const char* screen)
    {
        bramble::EventUI event(bramble::EventUI::SHOW, nullptr, bramble::ViewClass(screen), nullptr);
        footer->onViewShow(event);
        runtime.advance(0.5);
    }
    static void expectFits(const display::TextField& field, const std::string& where)
    {
        SCOPED_TRACE(where + ": \"" + field.text() + "\"");
        const auto bounds = field.textBounds();
        EXPECT_GT(bounds.width, 0);
        EXPECT_LE(bounds.width, field.boxWidth());
        EXPECT_LE(bounds.y + bounds.height, field.boxHeight());
        EXPECT_EQ(field.lines().size(), 1u);
    }

    std::shared_ptr<bramble::ViewFooter> footer;
};

// Each screen's footer draws from the game's packs without a warning: the strip across the whole
// width, the row above it and the race button (or its grey twin) in the corner; with
// BRAMBLE_ART_SHOTS set each is saved there.
TEST_F(FooterArtTest, EachScreensFooterDrawsFromTheGamesPacks)
{
    struct Case {
        const char* name;
        const char* screen;
        bool adopted;
        bool corner;
    };
    for (const Case& c : std::vector<Case>{{"home", "ViewHome", true, true},
                                           {"home_grey", "ViewHome", false, true},
                                           {"garage", "ViewGarage", true, true},
                                           {"custo", "ViewCusto", true, false},
                                           {"result", "ViewRaceResult", true, true}}) {
        SCOPED_TRACE(c.name);
        open(c.adopted);
        follow(c.screen);
        ASSERT_FALSE(footer->row().empty());
        const auto frame = draw();
        writeShot(std::string("footer_") + c.name);
        // Every 4th pixel of the strip's two halves under the row, and of the row's first button.
        EXPECT_GT(art_test::drawnPixels(frame, 0, 600, 480, 40, 4), 1100);
        EXPECT_GT(art_test::drawnPixels(frame, 480, 600, 480, 40, 4), 1100);
        EXPECT_GT(art_test::drawnPixels(frame, 20, 575, 140, 40, 4), 330);
        EXPECT_EQ(footer->raceButton()->visible(), c.corner && c.adopted);
        EXPECT_EQ(footer->raceButtonGrey()->visible(), c.corner && !c.adopted);
        footer->remove();
        footer.reset();
        stage->removeChildren();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Every row label and both race labels fit their fields on one line, in every language.
TEST_F(FooterArtTest, EveryLabelFitsInEveryLanguage)
{
    for (const char* code : {"en", "fr", "es"}) {
        language(code);
        for (FooterButtonsList::List list : {FooterButtonsList::HOME_SCREEN, FooterButtonsList::GARAGE_SCREEN,
                                             FooterButtonsList::CUSTO_SCREEN,
                                             FooterButtonsList::RACE_RESULT_SCREEN}) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                // The big buttons' labels are drawn into their images: each is measured on its layout.
                auto probe = std::make_shared<display::Sprite>();
                bramble::BasicUI layout(probe, FooterButtonsList::getTextureById(list, i));
                auto label = std::dynamic_pointer_cast<display::TextField>(layout.resolveUI("sButton.text"));
                ASSERT_NE(label, nullptr);
                label->setText(
                    platform::text::Translations::translate("FOOTER_" + FooterButtonsList::getLabelById(list, i)));
                expectFits(*label, code);
                layout.destroy();
            }
        }
        open(true);
        for (const char* screen : {"ViewHome", "ViewRaceResult"}) {
            follow(screen);
            for (bramble::UIButton* button : {footer->raceButton(), footer->raceButtonGrey()}) {
                auto label = std::dynamic_pointer_cast<display::TextField>(button->resolveUI("text"));
                ASSERT_NE(label, nullptr);
                expectFits(*label, std::string(code) + " " + screen);
            }
        }
        footer->remove();
        footer.reset();
        stage->removeChildren();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
