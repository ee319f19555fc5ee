/*
 * Reads the tokens from the settings on each call and keeps nothing in between.
 */
#include "tracking/AdjustIOList.hpp"

#include "config/ConfigSettings.hpp"

namespace bramble {

std::string AdjustIOList::SHOP_IAP()
{
    return ConfigSettings::read("attribution.event.shop");
}

std::vector<AdjustIOList::Level> AdjustIOList::LEVELS()
{
    std::vector<Level> levels;
    // Level 3 reads the key "attribution.event.level3".
    for (int level : {3, 6, 9, 12, 15})
        levels.push_back({level, ConfigSettings::read("attribution.event.level" + std::to_string(level))});
    return levels;
}

} // namespace bramble
