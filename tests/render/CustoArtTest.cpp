#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "models/vos/VOAnimal.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "views/components/ViewCusto.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/custo/UIPanelColor.hpp"
#include "views/components/uis/custo/UIPanelSize.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "render/NearColour.hpp"
#include "render/ScreenArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;

// The customisation screen from the shipped layouts and packs on the half-size stage: the panels
// are 360 wide from x 0 and stand at y 85; the eye swatches' centres at (55 + 83 i, 215).
class CustoArtTest : public art_test::ScreenArtFixture {
protected:
    void TearDown() override
    {
        if (screen) {
            screen->remove();
            screen.reset();
        }
        ScreenArtFixture::TearDown();
    }

    static std::shared_ptr<bramble::VOAnimal> animal()
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(4);
        vo->setName("Maximilian");
        vo->setAdopted(true);
        vo->setEyesColors({0x2B211C, 0x3F7FBF, 0x4E9A34, 0x8E44AD});
        vo->setSkinColors({0xF2C4A6, 0x5B4A42, 0xF59A9A, 0xD9A284});
        vo->setCoatColors({0xFFF8EC, 0xFFC93C, 0x7CC65A, 0x3FA9F5});
        vo->setBodySize(1.1);
        return vo;
    }

    // As the build command does: the screen's atlas first, since a removed screen releases it.
    void open()
    {
        ASSERT_TRUE(loadPacks("views", Kind::View, {"custoScreen"}));
        screen = std::make_shared<bramble::ViewCusto>();
        stage->addChild(screen);
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderCusto>();
        record->animal = animal();
        screen->update(record);
        screen->show();
        runtime.advance(1);
    }
    void close()
    {
        screen->remove();
        screen.reset();
        stage->removeChildren();
    }
    // The texts of the panel's fields: each on one line within its box.
    static void expectTextsFit(const bramble::BasicUI& panel, const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths) {
            auto field = std::dynamic_pointer_cast<display::TextField>(panel.resolveUI(path));
            ASSERT_NE(field, nullptr) << path;
            EXPECT_FALSE(field->text().empty()) << path;
            EXPECT_NE(field->text().find("CUSTO_"), 0u) << path << " shows its key";
            EXPECT_LE(field->textBounds().width, field->boxWidth()) << path << ": " << field->text();
            EXPECT_EQ(field->lines().size(), 1u) << path << ": " << field->text();
        }
    }

    std::shared_ptr<bramble::ViewCusto> screen;
};

// The colour panel in, each swatch showing the colour it offers; the size panel in with its knobs
// where the sizes are. With BRAMBLE_ART_SHOTS set each is saved there.
TEST_F(CustoArtTest, ThePanelsDrawFromTheGamesPacksWithTheirSwatchesTinted)
{
    open();
    screen->showColorPannel();
    runtime.advance(0.6);
    auto frame = draw();
    writeShot("custo_colors");
    EXPECT_GT(art_test::drawnPixels(frame, 0, 85, 360, 400, 4), 8000);
    const auto palette = animal()->eyesColors();
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t c = palette[i];
        EXPECT_TRUE(render_test::near(frame.pixelAt(55 + 83 * i, 220),
                                      {int(c >> 16), int((c >> 8) & 0xFF), int(c & 0xFF)}, 10))
            << i;
    }

    screen->showSizePannel();
    runtime.advance(0.6);
    frame = draw();
    writeShot("custo_sizes");
    EXPECT_GT(art_test::drawnPixels(frame, 0, 85, 360, 310, 4), 6000);
    // Body 1.1 of 0.8 to 1.3: the knob at 0.6 of the 280 wide track.
    auto* body = screen->sizePanel()->scroller("body");
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->track()->width(), 280, 1);
    EXPECT_NEAR(body->knob()->x(), 168, 1);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(CustoArtTest, ThePanelsTextsFitInEveryLanguage)
{
    for (const char* code : {"en", "fr", "es"}) {
        SCOPED_TRACE(code);
        language(code);
        open();
        expectTextsFit(*screen->colorPanel(),
                       {"sColorPannel.txtTitle", "sColorPannel.sEyePart.txtTitle",
                        "sColorPannel.sSkinPart.txtTitle", "sColorPannel.sFurPart.txtTitle"});
        expectTextsFit(*screen->sizePanel(), {"sSizePannel.txtTitle", "sSizePannel.txtNose",
                                              "sSizePannel.txtHead", "sSizePannel.txtBody"});
        close();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The background layer's customisation scenery: the paint pots behind, the wool in front, and
// the name sign of the background's atlas.
TEST_F(CustoArtTest, TheSceneryLayoutsDrawFromTheScreensAtlas)
{
    ASSERT_TRUE(loadPacks("views", Kind::View, {"custoScreen", "background"}));
    expectLayoutsDraw({{"custoScreenBack", {"sPaint"}}, {"custoScreenFront", {"sHairs", "sSignName"}}});
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
