/*
 * Sorts event types into requests and notifications from the text alone, checking the three
 * settings exceptions before the general "CMD_" rule.
 */
#include "controllers/events/EventTypes.hpp"

#include "controllers/events/EventSettings.hpp"

namespace bramble {

bool EventTypes::isRequest(std::string_view type)
{
    if (type == EventSettings::CMD_CONNECT || type == EventSettings::CMD_MUTE_SOUND ||
        type == EventSettings::CMD_MUTE_MUSIC)
        return true;
    const std::size_t point = type.find('.');
    // Without the npos test, npos + 1 would wrap to 0 and a text with no point, such as "CMD_BUY",
    // would count as a request. For "EventPack.CMD_BUY" the point is at 9 and the test starts at
    // 10.
    return point != std::string_view::npos && type.substr(point + 1).starts_with("CMD_");
}

} // namespace bramble
