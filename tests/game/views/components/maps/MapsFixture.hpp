#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOPlayer.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOWorld.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/models/Racers.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace maps_test {

// The pictures of the map's layouts at the sizes of the game's art.
inline const std::vector<widget_test::Picture>& mapPictures()
{
    static const std::vector<widget_test::Picture> pictures{
        {"mapWorld0", 1920, 1280},  {"mapPlaceBronze", 300, 240}, {"mapPlaceSilver", 300, 240},
        {"mapPlaceGold", 300, 240}, {"mapPlaceFree", 300, 240},   {"mapLabelPlate", 440, 80},
        {"mapCheck", 112, 112},     {"mapPanelBack", 720, 760},   {"mapWarning", 56, 56},
        {"gaugeBack", 320, 40},     {"gaugeFill", 320, 40},       {"iconTicket", 112, 80},
        {"iconSoft", 96, 96},       {"iconHard", 96, 96},
    };
    return pictures;
}

// A race of world 0; ranked races meet an opponent of known skills.
inline std::shared_ptr<bramble::VORace> race(int id, const char* type, const char* tier, int win = 0)
{
    auto vo = std::make_shared<bramble::VORace>();
    vo->setId(id);
    vo->setType(type);
    vo->setDifficultyType(tier);
    vo->setWin(win);
    vo->setTicketCost(1);
    vo->setRewardSoftWinner(100 + id);
    return vo;
}

// Bronze 0 and 1, silver 2 and 3, gold 4; free races 10 (easy), 11 (medium), 12 (hard).
inline std::shared_ptr<bramble::VOWorld> world(std::vector<int> won = {})
{
    auto vo = std::make_shared<bramble::VOWorld>(0);
    const std::vector<std::pair<int, const char*>> ranked{
        {0, "bronze"}, {1, "bronze"}, {2, "silver"}, {3, "silver"}, {4, "gold"}};
    for (const auto& [id, tier] : ranked) {
        const bool isWon = std::find(won.begin(), won.end(), id) != won.end();
        vo->addRace(race(id, "ranked", tier, isWon ? 1 : 0));
    }
    vo->addRace(race(10, "free", "easy"));
    vo->addRace(race(11, "free", "medium"));
    vo->addRace(race(12, "free", "hard"));
    return vo;
}

// Where a display object's centre lies on the stage.
inline platform::display::Point centreOf(const platform::display::DisplayObject& object)
{
    const auto bounds = object.getBounds(platform::display::Stage::current());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

class MapsFixture : public widget_test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // One atlas holds them all: a second would take the widgets' place.
        std::vector<widget_test::Picture> pictures = widget_test::widgetPictures();
        pictures.insert(pictures.end(), mapPictures().begin(), mapPictures().end());
        widget_test::registerAtlas(pictures);
    }
};

} // namespace maps_test
