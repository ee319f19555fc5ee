/*
 * Shows the three delivery pop-ups from their packs and checks that their texts fit and stand in
 * the right order from top to bottom. For each language the countdown opens once, then the animal
 * notice and the item notice open for every pairing of two families and four types. Each pop-up is
 * removed and taken off the stage before the next one opens, so a shot holds a single pop-up.
 */
#include "controllers/commands/build/datas/DataBuilderEndDeliveryAnimal.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/ViewEndDeliveryAnimal.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"
#include "views/components/ViewStartDelivery.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Image.hpp"

#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace art_test {
namespace {

// The three delivery pop-ups from the real packs.
class DeliveryArtTest : public PopupArtFixture {
protected:
    DeliveryArtTest()
        : PopupArtFixture({"popupStartDelivery", "popupEndDeliveryAnimal", "popupEndDeliveryItem"})
    {
    }

    void SetUp() override
    {
        PopupArtFixture::SetUp();
        // The item notices below show an item of the group "head", so its skeleton has to be
        // loaded before the first of them opens.
        ASSERT_TRUE(loadSkeleton("items", "items_head"));
    }
};

TEST_F(DeliveryArtTest, EachPopupShowsFromTheRealPacksWithEveryLabelInPlaceInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        this->language(language);

        auto inDelivery = animal("viking", "lamb");
        inDelivery->setDeliveryTime(172800);
        inDelivery->setDeliveryPrice(20);
        // Bought at this moment, so nearly the whole delivery time is still to run when the
        // countdown opens. A date further back than the delivery time would leave nothing to
        // count.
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
                // Two families by four types make eight rounds with two pop-ups each. With the
                // countdown that is 17 pop-ups a language and 51 in the whole test; the trace
                // names the pairing that failed.
                SCOPED_TRACE(std::string(type) + " " + family);
                auto delivered = std::make_shared<bramble::DataBuilderEndDeliveryAnimal>();
                delivered->vo = animal(type, family);
                auto notice = open<bramble::ViewEndDeliveryAnimal>(delivered);
                // Looks for a part of the key instead of the whole, so any untranslated key with
                // POPUP in it is caught.
                EXPECT_EQ(notice->title().find("POPUP"), std::string::npos);
                expectTextsFit(*notice, "animal");
                expectAbove(*notice, "txtDelivery", "txtGarage");
                expectAbove(*notice, "txtGarage", "sBtnGarage");
                draw();
                writeShot(std::string("endDeliveryAnimal_") + language + "_" + family + "_" + type);
                notice->remove();
                stage->removeChild(notice.get());

                // The item is the same in every round; only the animal that goes with it changes.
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
                // The factor leaves room for rounding when the image is scaled to its limit: a
                // width up to 500.05 passes.
                EXPECT_LE(itemNotice->itemImage()->width(), 500 * 1.0001);
                // Up to 370.03 passes: 300.03 for the height itself, plus 70, which is 0.14 of the
                // 500 width limit.
                EXPECT_LE(itemNotice->itemImage()->height(), 300 * 1.0001 + 500 * 0.14);
                draw();
                writeShot(std::string("endDeliveryItem_") + language + "_" + family + "_" + type);
                itemNotice->remove();
                stage->removeChild(itemNotice.get());
            }
    }
    // The message is built only when the check fails, that is when there is a warning, so front()
    // is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
