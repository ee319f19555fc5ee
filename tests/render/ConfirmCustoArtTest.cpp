/*
 * Renders the confirmation pop-up of a restyled animal for two families in three languages, and
 * checks its texts, its price, the stacking of its parts and the pixels of the figure's picture.
 * Each round fills a record with the changed animal, an unchanged one and a picture drawn from the
 * changed one, then opens the pop-up on that record. Warnings gather over all six rounds and are
 * checked once at the end.
 */
#include "controllers/commands/animal/CmdConfirmCustoAnimal.hpp"
#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "views/components/ViewConfirmCusto.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/display/Image.hpp"

#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace art_test {
namespace {

// The customisation's confirmation pop-up from its real pack, with the real figure's picture.
class ConfirmCustoArtTest : public PopupArtFixture {
protected:
    ConfirmCustoArtTest() : PopupArtFixture({"popupConfirmCusto"}) {}

    void SetUp() override
    {
        PopupArtFixture::SetUp();
        // The scale is static and outlives a test, so it is cleared here and again in TearDown: a
        // value left by an earlier test would otherwise size these figures.
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        for (const char* family : {"lamb", "sheep"})
            ASSERT_TRUE(loadSkeleton("animals", std::string(family) + "_farmer"));
        for (const char* pack : {"items_effects_back", "items_effects_top"})
            ASSERT_TRUE(loadSkeleton("items", pack));
    }
    void TearDown() override
    {
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        PopupArtFixture::TearDown();
    }
};

TEST_F(ConfirmCustoArtTest, ThePopupShowsTheNewLookItsLongestNameAndPriceInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        for (const char* family : {"lamb", "sheep"}) {
            SCOPED_TRACE(std::string(language) + " " + family);
            // Each removal drops the atlas; the kept pack makes it again.
            ASSERT_TRUE(loadPacks("views", Kind::View, {"popupConfirmCusto"}));
            this->language(language);
            auto look = animal("farmer", family);
            look->setPurchased(true);
            // Ten capital W's, among the widest letters of a Latin font, so the fit check below
            // measures the name close to its worst case.
            look->setName("WWWWWWWWWW");
            look->setCoatColor(0xF2545B);
            look->setBodySize(1.3);
            look->setHeadSize(1.2);
            auto record = std::make_shared<bramble::DataBuilderConfirmCusto>();
            record->animal = look;
            // A separate animal of the same type and family: putting `look` here too would leave
            // the record with no difference between old and new.
            record->oldAnimal = animal("farmer", family);
            record->copy = bramble::CmdConfirmCustoAnimal::drawLook(*look);
            ASSERT_NE(record->copy, nullptr);
            EXPECT_GT(record->copy->width(), 0);

            auto popup = open<bramble::ViewConfirmCusto>(record);
            // A title that still holds the key's prefix means that no text was found for it.
            EXPECT_EQ(popup->title().find("CONFIRM_CUSTO"), std::string::npos);
            EXPECT_EQ(popup->price(), 30);
            expectTextsFit(*popup, "confirm");
            expectAbove(*popup, "txtDesc", "txtButton");
            expectAbove(*popup, "txtButton", "sButton");
            // The figure stands inside its frame, above the name plate.
            auto frame = popup->resolveUI("sPicture.iFrame");
            auto name = popup->resolveUI("sPicture.text");
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(name, nullptr);
            // Both boxes are taken in the space of the frame's parent, so their edges compare
            // directly wherever the picture hangs in the display tree.
            const auto inFrame = record->copy->getBounds(frame->parent());
            const auto frameBounds = frame->getBounds(frame->parent());
            EXPECT_GE(inFrame.x, frameBounds.x);
            EXPECT_LE(inFrame.x + inFrame.width, frameBounds.x + frameBounds.width);
            EXPECT_GE(inFrame.y, frameBounds.y);
            EXPECT_LE(inFrame.y + inFrame.height, name->y());

            const auto shot = draw();
            // Asked again in stage space, because the pixels are counted in the drawn frame. The
            // box checks above would also pass for a picture that draws nothing; this one would
            // not.
            const auto picture = record->copy->getBounds(stage.get());
            EXPECT_GT(drawnPixels(shot, static_cast<int>(picture.x), static_cast<int>(picture.y),
                                  static_cast<int>(picture.width), static_cast<int>(picture.height), 2),
                      0);
            writeShot(std::string("confirmCusto_") + language + "_" + family);
            popup->remove();
            stage->removeChild(popup.get());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
