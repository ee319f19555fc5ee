#include "controllers/commands/build/datas/DataBuilderEndDeliveryAnimal.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "utils/getTimeStamp.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewEndDeliveryAnimal.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"
#include "views/components/ViewStartDelivery.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace art_test {
namespace {

namespace display = platform::display;
using platform::text::Translations;

// The three delivery pop-ups from the real packs, at half size on a 960 x 640 stage.
class DeliveryArtTest : public ArtFixture {
protected:
    DeliveryArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::AssetsItems::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        display::FontRegistry::instance().registerEmbeddedFonts();
        ASSERT_TRUE(loadPacks("views", Kind::View,
                              {"buttons", "popupBase", "hud", "popupStartDelivery", "popupEndDeliveryAnimal",
                               "popupEndDeliveryItem"}));
        ASSERT_TRUE(loadSkeleton("items", "items_head"));
        bramble::AudioEngine::createChannel("fx");
    }
    void TearDown() override
    {
        Translations::clear();
        bramble::AssetsItems::reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    void useLanguage(const char* language)
    {
        auto mo = platform::storage::Files::readFile(testing_support::appDir() / "locale" / language /
                                                     "strings.mo");
        ASSERT_TRUE(mo.ok()) << mo.error();
        auto catalogue = platform::text::MoCatalogue::parse(mo.value());
        ASSERT_TRUE(catalogue.ok()) << catalogue.error();
        Translations::install(std::move(catalogue.value()));
    }

    static void expectTextsFit(const display::DisplayObject& object, const std::string& where)
    {
        if (auto field = dynamic_cast<const display::TextField*>(&object)) {
            if (field->text().empty())
                return;
            SCOPED_TRACE(where + " \"" + field->text() + "\"");
            const auto bounds = field->textBounds();
            EXPECT_GT(bounds.height, 0);
            EXPECT_LE(bounds.y + bounds.height, field->boxHeight());
            EXPECT_LE(bounds.width, field->boxWidth());
            return;
        }
        if (auto container = dynamic_cast<const display::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i)
                expectTextsFit(*container->getChildAt(i), where + "/" + container->getChildAt(i)->name());
    }

    // A field that grows with its text ends above what stands below it.
    static void expectAbove(const bramble::PopupView& popup, const char* upper, const char* lower)
    {
        auto top = popup.resolveUI(upper);
        auto below = popup.resolveUI(lower);
        ASSERT_NE(top, nullptr) << upper;
        ASSERT_NE(below, nullptr) << lower;
        const auto belowTop = below->getBounds(below->parent()).y;
        EXPECT_LE(top->y() + top->getBounds(top.get()).height, belowTop) << upper << " runs into " << lower;
    }

    template <class Popup> std::shared_ptr<Popup> open(std::shared_ptr<bramble::IDataBuilder> record)
    {
        auto popup = std::make_shared<Popup>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(std::move(record));
        popup->setScaleX(0.5);
        popup->setScaleY(0.5);
        popup->setX(popup->defaultPosition().x * 0.5);
        popup->setY(0);
        return popup;
    }

    static std::shared_ptr<bramble::VOAnimal> animal(const char* type, const char* family)
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setType(type);
        vo->setFamily(family);
        return vo;
    }
};

TEST_F(DeliveryArtTest, EachPopupShowsFromTheRealPacksWithEveryLabelInPlaceInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        useLanguage(language);

        auto inDelivery = animal("viking", "lamb");
        inDelivery->setDeliveryTime(172800);
        inDelivery->setDeliveryPrice(20);
        inDelivery->setDateOfPurchase(static_cast<double>(bramble::getTimeStamp()));
        auto start = std::make_shared<bramble::DataBuilderStartDelivery>();
        start->vo = inDelivery;
        auto countdown = open<bramble::ViewStartDelivery>(start);
        EXPECT_NE(countdown->title(), "START_DELIVERY_POPUP_TITLE");
        expectTextsFit(*countdown, "start");
        expectAbove(*countdown, "txtEndDelivery", "txtCount");
        expectAbove(*countdown, "txtCount", "txtSkip");
        expectAbove(*countdown, "txtSkip", "sBtnSkip");
        draw();
        writeShot(std::string("startDelivery_") + language);
        countdown->remove();
        stage->removeChild(countdown.get());

        // Every type and family the catalogue names.
        for (const char* family : {"lamb", "sheep"})
            for (const char* type : {"farmer", "viking", "ninja", "pilot"}) {
                SCOPED_TRACE(std::string(type) + " " + family);
                auto delivered = std::make_shared<bramble::DataBuilderEndDeliveryAnimal>();
                delivered->vo = animal(type, family);
                auto notice = open<bramble::ViewEndDeliveryAnimal>(delivered);
                EXPECT_EQ(notice->title().find("POPUP"), std::string::npos);
                expectTextsFit(*notice, "animal");
                expectAbove(*notice, "txtDelivery", "txtGarage");
                expectAbove(*notice, "txtGarage", "sBtnGarage");
                draw();
                writeShot(std::string("endDeliveryAnimal_") + language + "_" + family + "_" + type);
                notice->remove();
                stage->removeChild(notice.get());

                auto item = std::make_shared<bramble::VOAnimalItem>();
                item->setType("farmer");
                item->setSkinId(1);
                item->setGroupItem("head");
                auto itemRecord = std::make_shared<bramble::DataBuilderEndDeliveryItem>();
                itemRecord->vo = item;
                itemRecord->animal = animal(type, family);
                auto itemNotice = open<bramble::ViewEndDeliveryItem>(itemRecord);
                expectTextsFit(*itemNotice, "item");
                expectAbove(*itemNotice, "txtDelivery", "txtGarage");
                expectAbove(*itemNotice, "txtGarage", "iGlow");
                ASSERT_NE(itemNotice->itemImage(), nullptr);
                EXPECT_LE(itemNotice->itemImage()->width(), 500 * 1.0001);
                EXPECT_LE(itemNotice->itemImage()->height(), 300 * 1.0001 + 500 * 0.14);
                draw();
                writeShot(std::string("endDeliveryItem_") + language + "_" + family + "_" + type);
                itemNotice->remove();
                stage->removeChild(itemNotice.get());
            }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
