/*
 * Opens the shop and the tickets pop-up in three languages and checks that texts fit, pictures are
 * found and labels keep their order. The credit packs are read from the local service's
 * configuration through the packs model, and the same list serves all the languages. Each round
 * sets the language before anything is built, opens the pop-up from a record, measures and draws
 * it, then removes it. Removal releases the atlas, so a round ends by loading the pack again for
 * the next one.
 */
#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderCredits.hpp"
#include "controllers/commands/build/datas/DataBuilderTickets.hpp"
#include "models/ModelPacks.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/getTimeStamp.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewCredits.hpp"
#include "views/components/ViewTickets.hpp"
#include "views/components/uis/credits/UICreditPack.hpp"
#include "platform/core/Json.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include "render/PopupArtFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace art_test {
namespace {

using bramble::UICreditPack;
using platform::text::Translations;

// The packs the local service offers the web and desktop builds, as the shop gets them.
std::vector<std::shared_ptr<bramble::VOPack>> servicePacks()
{
    std::ifstream in(testing_support::assetsDir() / ".." / "service" / "config.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto config = platform::parseJson(text);
    EXPECT_TRUE(config.ok());
    bramble::ModelPacks packs;
    // A failed parse is recorded by the check above and leaves the model without packs. The
    // caller's test for five packs then stops the run, and value() is not read from a failed
    // result.
    if (config.ok())
        packs.setPacksFB(config.value().get("FBCredits"));
    return packs.getClonedPacksByCond(&bramble::ModelPacks::ifActive);
}

class ShopArtTest : public PopupArtFixture {
protected:
    ShopArtTest() : PopupArtFixture({"popupCredits", "popupTickets"}) {}
    void TearDown() override
    {
        bramble::ConfigApplication::reset();
        PopupArtFixture::TearDown();
    }
};

TEST_F(ShopArtTest, TheShopShowsEveryPackOfTheServiceWithItsPictureAndTextsThatFitInEveryLanguage)
{
    const auto packs = servicePacks();
    // Fatal, because with an empty list the loops over the packs would pass without checking
    // anything.
    ASSERT_EQ(packs.size(), 5u);
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        // The loop variable hides the fixture's method of the same name, hence the explicit this.
        this->language(language);

        // The tile's texts in their boxes, before the tile bakes them.
        for (const auto& pack : packs) {
            SCOPED_TRACE(pack->skinId());
            // This holder stays off the stage: the layout is built only to measure the texts in
            // it, and it is destroyed before the next pack gets its own.
            auto holder = std::make_shared<platform::display::Sprite>();
            bramble::BasicUI layout(holder, UICreditPack::LAYOUT);
            const std::vector<std::pair<const char*, std::string>> texts{
                {"sCreditPack.txtTitle", Translations::translate(UICreditPack::titleKey(*pack))},
                {"sCreditPack.sFlap.text", Translations::translate("PACK_PROMO_MOSTPROFITABLE")},
                {"sCreditPack.txtQuantity", UICreditPack::quantityText(*pack)},
                {"sButton.text", UICreditPack::priceText(pack->priceString())},
            };
            for (const auto& [name, text] : texts) {
                // The cast gives null both for a name that resolves to nothing and for an object
                // that is not a text field, so the next check covers both.
                auto field = std::dynamic_pointer_cast<platform::display::TextField>(layout.resolveUI(name));
                ASSERT_NE(field, nullptr) << name;
                // The keys start with PACK_, so a text that still holds this prefix was not
                // translated.
                EXPECT_EQ(text.find("PACK_"), std::string::npos) << "translated: " << text;
                field->setText(text);
            }
            expectTextsFit(*holder, "tile");
            layout.destroy();
        }

        auto record = std::make_shared<bramble::DataBuilderCredits>();
        // The record takes the list made before the language loop, so a change made to a pack in
        // one language would still be there in the next.
        record->packs = packs;
        auto shop = open<bramble::ViewCredits>(record);
        EXPECT_NE(shop->title(), "CREDITS_BUY_TITLE");
        ASSERT_EQ(shop->tiles().size(), 5u);
        for (const auto& tile : shop->tiles()) {
            EXPECT_TRUE(tile->pictureShown()) << tile->pack()->skinId();
            ASSERT_NE(tile->background(), nullptr);
            EXPECT_NEAR(tile->width(), bramble::convertXHD(330), 1);
        }
        EXPECT_EQ(shop->area()->maxHorizontalScrollPosition(), 0) << "the five fit without scrolling";
        expectTextsFit(*shop, "shop");
        draw();
        writeShot(std::string("credits_") + language);
        shop->remove();
        stage->removeChild(shop.get());
        // The shop gives its atlas back; the next build loads it again.
        ASSERT_EQ(bramble::GetVantelAssets::getTextureAtlas("popupCredits"), nullptr);
        ASSERT_TRUE(loadPacks("views", Kind::View, {"popupCredits"}));
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ShopArtTest, TheTicketsPopupShowsBothStatesWithEveryLabelInPlaceInEveryLanguage)
{
    for (const char* language : {"en", "fr", "es"}) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(language) + (full ? " full" : " counting"));
            this->language(language);
            auto user = std::make_shared<bramble::VOUser>();
            user->setMaxTickets(8);
            // Eight of eight is the full state and none of eight the counting one; the maximum is
            // the same in both.
            user->setTicketsCount(full ? 8 : 0);
            // Stamped right before the pop-up opens, so that practically none of the waiting time
            // has passed when the clock is read below.
            user->setTsTicket(static_cast<double>(bramble::getTimeStamp()));
            auto record = std::make_shared<bramble::DataBuilderTickets>();
            record->user = user;
            auto popup = open<bramble::ViewTickets>(record);
            EXPECT_NE(popup->title(), "TICKETS_BUY_TITLE");
            // With the stamp set to the present moment a whole ten minutes is left to wait; with
            // all the tickets there the clock stands at zero.
            EXPECT_EQ(popup->fieldText("txtCount"), full ? "00:00:00" : "00:10:00");
            expectTextsFit(*popup, "tickets");
            expectAbove(*popup, "txtNextTicket", "txtCount");
            expectAbove(*popup, "txtBuy", "txtAsk");
            draw();
            writeShot(std::string("tickets_") + language + (full ? "_full" : ""));
            popup->remove();
            stage->removeChild(popup.get());
            // Needed after each of the six rounds, not just once per language, since both states
            // open and remove a pop-up of their own.
            ASSERT_TRUE(loadPacks("views", Kind::View, {"popupTickets"}));
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
