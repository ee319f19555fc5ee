#pragma once

#include <string>
#include <string_view>

namespace bramble {

// The map's tier texts are read by composed key: "MAPS_" + the tier in upper case + the suffix
// ("_RACE", "_RACES", "_LOCK", "_DONE"), so "bronze" and "_RACES" give "MAPS_BRONZE_RACES".
std::string mapsKey(std::string_view tier, std::string_view suffix);
// The text of that key in the catalogue.
std::string mapsText(std::string_view tier, std::string_view suffix);

} // namespace bramble
