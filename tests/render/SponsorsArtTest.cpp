#include "controllers/commands/build/datas/DataBuilderSponsorsheep.hpp"
#include "models/ModelSponsors.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewSponsorsheep.hpp"
#include "views/components/sponsors/UIBubbleInfos.hpp"
#include "views/components/sponsors/UIPanelActiveSponsor.hpp"
#include "views/components/sponsors/UIPanelSponsorInfos.hpp"
#include "views/components/sponsors/UISponsorBox.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "render/ScreenArtFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;
using bramble::ViewSponsorsheep;

// The sponsors screen from the shipped layouts, packs and sponsors file.
class SponsorsArtTest : public art_test::ScreenArtFixture {
protected:
    void TearDown() override
    {
        close();
        ScreenArtFixture::TearDown();
    }

    // The shipped sponsors; the first unlocked, the second available, the rest out of reach.
    static std::vector<std::shared_ptr<bramble::VOSponsor>> shippedSponsors()
    {
        auto text = platform::storage::Files::readFile(testing_support::assetsDir() / "xml" / "sponsors.xml");
        EXPECT_TRUE(text.ok());
        auto document = platform::xml::XmlDocument::parse(
            std::string(reinterpret_cast<const char*>(text.value().data()), text.value().size()));
        EXPECT_TRUE(document.ok());
        bramble::ModelSponsors model;
        model.createByXML(document.value());
        auto sponsors = model.getClonedSponsors();
        for (std::size_t i = 0; i < sponsors.size(); ++i) {
            sponsors[i]->setUnlocked(i == 0);
            sponsors[i]->setAvailable(i <= 1);
        }
        return sponsors;
    }

    // As the build command does: the screen's atlases first, since a removed screen releases them.
    void open()
    {
        ASSERT_TRUE(loadPacks("views", Kind::View, {"sponsorsheepScreen", "sponsorPreview_world0"}));
        screen = std::make_shared<ViewSponsorsheep>();
        stage->addChild(screen);
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderSponsorsheep>();
        record->racesWin.set(1);
        record->sponsors = shippedSponsors();
        screen->update(record);
        screen->show();
        runtime.advance(1.2);
    }
    void close()
    {
        if (!screen)
            return;
        screen->remove();
        screen.reset();
        stage->removeChildren();
    }
    void select(int index)
    {
        screen->selectSponsor(index);
        runtime.advance(1.2);
    }
    // The text fits its box at its own size.
    static void expectFits(const std::shared_ptr<display::TextField>& field)
    {
        ASSERT_NE(field, nullptr);
        field->setAutoScale(false);
        const auto bounds = field->textBounds();
        EXPECT_LE(bounds.width, field->boxWidth()) << field->text();
        EXPECT_LE(bounds.height, field->boxHeight()) << field->text() << " in " << field->lines().size() << " lines";
    }

    std::shared_ptr<ViewSponsorsheep> screen;
};

// Every sponsor of the file finds its badge and its preview; the screen with the strip, the
// preview and both panels draws from the packs without a warning. With BRAMBLE_ART_SHOTS set each
// sponsor's screen is saved there.
TEST_F(SponsorsArtTest, EverySponsorDrawsFromTheGamesPacks)
{
    open();
    ASSERT_EQ(screen->sponsors().size(), 6u);
    EXPECT_EQ(screen->pictures()->numChildren(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto& sponsor = *screen->sponsors()[static_cast<std::size_t>(i)];
        EXPECT_NE(bramble::GetVantelAssets::getTexture(ViewSponsorsheep::pictureName(sponsor)), nullptr);
        EXPECT_NE(bramble::GetVantelAssets::getTexture(bramble::UISponsorBox::previewName(sponsor)), nullptr);
        select(i);
        ASSERT_NE(screen->sponsorBox()->picture(), nullptr);
        EXPECT_EQ(screen->sponsorBox()->picture()->color(), sponsor.unlocked() ? 0xFFFFFFu : 0x000000u);
        EXPECT_TRUE(screen->panelInfos()->visible());
        EXPECT_EQ(screen->panelActive()->visible(), !sponsor.unlocked());
        const auto frame = draw();
        writeShot("sponsors_" + std::to_string(i));
        // The preview above the pedestal, the strip along the bottom.
        EXPECT_GT(art_test::drawnPixels(frame, 330, 200, 300, 200, 4), 1000);
        const int centre = static_cast<int>(screen->strip()->x() + screen->boxCentre(i));
        EXPECT_GT(art_test::drawnPixels(frame, centre - 40, static_cast<int>(screen->strip()->y()) + 30, 80, 80, 4),
                  300);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Names, power lines, friends lines and the races bubble fit their boxes in every language.
TEST_F(SponsorsArtTest, TheTextsFitInEveryLanguage)
{
    for (const char* code : {"en", "fr", "es"}) {
        SCOPED_TRACE(code);
        language(code);
        open();
        for (int i = 0; i < static_cast<int>(screen->sponsors().size()); ++i) {
            SCOPED_TRACE(i);
            select(i);
            auto* infos = screen->panelInfos();
            EXPECT_NE(infos->txtTitle()->text().rfind("SPONSOR_", 0), 0u) << "untranslated";
            EXPECT_EQ(infos->txtWorld()->text(), "1");
            expectFits(infos->txtTitle());
            expectFits(infos->txtInfos());
            auto* active = screen->panelActive();
            expectFits(active->txtTitle());
            expectFits(active->friendsBlue());
            expectFits(active->friendsGrey());
            expectFits(active->bubble()->txtInfos());
        }
        close();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The background layer's sponsors decor draws from the screen's atlas.
TEST_F(SponsorsArtTest, TheDecorDrawsFromTheScreensAtlas)
{
    ASSERT_TRUE(loadPacks("views", Kind::View, {"sponsorsheepScreen"}));
    auto probe = std::make_shared<display::Sprite>();
    stage->addChild(probe);
    bramble::BasicUI layout(probe, "sponsorsheepScreenBack");
    EXPECT_EQ(probe->numChildren(), 2);
    const auto frame = draw();
    EXPECT_GT(art_test::drawnPixels(frame), 1000);
    writeShot("sponsorsheepScreenBack");
    layout.destroy();
    stage->removeChildren();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
