#include "controllers/commands/build/CmdBuildViewMaps.hpp"

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/maps/UIButtonRace.hpp"
#include "views/components/maps/UIMap.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/maps/MapsScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maps_test {
namespace {

using bramble::EventUI;
using bramble::ViewMaps;

class CmdBuildViewMapsTest : public MapsScreenFixture {
protected:
    void SetUp() override
    {
        MapsScreenFixture::SetUp();
        for (const char* type : {EventUI::SHOW, EventUI::CMD_BUILD_END_DELIVERY_ITEM,
                                 EventUI::CMD_BUILD_END_DELIVERY_ANIMAL, "EventApplication.CMD_SAVE"})
            context->eventDispatcher()->addEventListener(type, [this](platform::Event& e) {
                std::string line = e.type();
                if (auto* ui = dynamic_cast<EventUI*>(&e))
                    line += " " + ui->clazz().name() + " " + ui->layer() + " " + ui->transition();
                heard.push_back(line);
            });
    }

    // Bought a minute ago with a delivery of ten seconds.
    template <class Record> static std::shared_ptr<Record> delivered(int id)
    {
        auto vo = std::make_shared<Record>();
        vo->setId(id);
        vo->setDateOfPurchase(static_cast<double>(bramble::getTimeStamp() - 60));
        vo->setDeliveryTime(10);
        return vo;
    }

    std::vector<std::string> heard;
};

// The map shows on the request's transition, then one elapsed item and one elapsed animal are
// delivered, each with its save and its pop-up; touch comes back a second later.
TEST_F(CmdBuildViewMapsTest, ShowsTheMapThenDeliversAnItemAndThenAnAnimal)
{
    items->setAnimalsItems({delivered<bramble::VOAnimalItem>(5)});
    animals->setAnimals({delivered<bramble::VOAnimal>(7)});
    request(EventUI::CMD_BUILD_MAPS, "ViewMaps", "LeftToRight");
    runtime.step();
    runtime.step();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "UIEvent.SHOW ViewMaps screen LeftToRight",
                         "EventApplication.CMD_SAVE",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ITEM ViewEndDeliveryItem popup RightToLeft",
                         "EventApplication.CMD_SAVE",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL ViewEndDeliveryAnimal popup RightToLeft",
                     }));
    EXPECT_NE(live<ViewMaps>(), nullptr);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());
}

// The screen gets copies of the worlds refreshed from the races model at each build, so a race
// won since shows in its tier's label; a second request while the map is shown changes nothing on
// it but still runs the deliveries.
TEST_F(CmdBuildViewMapsTest, TheWinCountersAreTheRacesModels)
{
    win(0);
    auto screen = openMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->map()->button(0)->text->text(), "MAPS_BRONZE_RACES 1/2");
    EXPECT_NE(screen->world(), worlds->getWorldById(0)) << "the model's own world";

    animals->setAnimals({delivered<bramble::VOAnimal>(7)});
    heard.clear();
    win(1);
    request(EventUI::CMD_BUILD_MAPS, "ViewMaps");
    runtime.step();
    runtime.step();
    EXPECT_EQ(live<ViewMaps>(), screen);
    EXPECT_EQ(screen->map()->button(0)->text->text(), "MAPS_BRONZE_RACES 1/2");
    EXPECT_EQ(worlds->getWorldById(0)->races()[1]->win(), 1) << "the worlds were refreshed";
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL ViewEndDeliveryAnimal popup RightToLeft");
}

} // namespace
} // namespace maps_test
