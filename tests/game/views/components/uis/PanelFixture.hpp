/*
 * Extends the shared widget fixture so that tests can build the buy and info panels. SetUp puts a
 * second atlas and a small catalogue of countdown texts on top of what the base prepares, and
 * TearDown clears the catalogue before the base is taken down. The two builders return records
 * with fixed ids, prices and delivery times, so a test passes just the flags it cares about. A
 * test that wants a delivery under way adds a purchase date relative to now().
 */
#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "utils/getTimeStamp.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <memory>
#include <vector>

namespace widget_test {

// The pictures of the buy and info panels, at the sizes of the game's art.
inline std::vector<Picture> panelPictures()
{
    std::vector<Picture> pictures = widgetPictures();
    for (const Picture& picture : std::vector<Picture>{{"panelBuyBack", 440, 560},
                                                       {"buttonBuySoft", 380, 150},
                                                       {"buttonBuyHard", 380, 150},
                                                       {"panelInfosBack", 560, 460},
                                                       {"gaugeBack", 320, 40},
                                                       {"gaugeFill", 320, 40},
                                                       {"gaugeGreen", 320, 40},
                                                       {"gaugeRed", 320, 40},
                                                       {"buttonLeft", 150, 150}})
        pictures.push_back(picture);
    return pictures;
}

// The game's layouts with the panels' pictures, and the countdown texts with their marks.
class PanelFixture : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        registerAtlas(panelPictures());
        // The catalogue sits behind static calls and outlives the fixture object, so TearDown has
        // to clear it: other widget tests expect a key to read as itself.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({
                                                   {"BUY_PANEL_DELIVERY", "In %h:%m:%s"},
                                                   {"BUY_PANEL_WAIT_DELIVERY", "Wait %h:%m:%s"},
                                                   {"ITEM_VIKING_HEAD_1", "Horned helmet"},
                                               }))
                .value());
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    // Seconds as a double, so now() - 90 goes straight into setDateOfPurchase as a purchase 90
    // seconds old.
    static double now() { return static_cast<double>(bramble::getTimeStamp()); }

    // No purchase date is set, so with purchased false the panel offers the record for sale. The
    // delivery takes 3600 seconds.
    static std::shared_ptr<bramble::VOAnimal> animal(bool purchased = false, bool adopted = false,
                                                     bool equipped = false)
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(3);
        vo->setName("Dolly");
        vo->setPurchased(purchased);
        vo->setAdopted(adopted);
        vo->setEquipped(equipped);
        vo->setPriceSoft(1500);
        vo->setPriceHard(12);
        vo->setDeliveryTime(3600);
        vo->setDeliveryPrice(20);
        return vo;
    }
    // An item has no adopted flag: once purchased it goes straight to equip or unequip. Its
    // delivery takes 600 seconds.
    static std::shared_ptr<bramble::VOAnimalItem> item(bool purchased = false, bool equipped = false)
    {
        auto vo = std::make_shared<bramble::VOAnimalItem>();
        vo->setId(40);
        vo->setType("viking");
        vo->setGroupItem("head");
        vo->setSkinId(1);
        vo->setPurchased(purchased);
        vo->setEquipped(equipped);
        vo->setPriceSoft(300);
        vo->setPriceHard(4);
        vo->setDeliveryTime(600);
        vo->setDeliveryPrice(10);
        return vo;
    }
};

} // namespace widget_test
