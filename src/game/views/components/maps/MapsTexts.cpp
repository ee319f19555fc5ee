/*
 * Composes the translation key of a map tier text and looks it up.
 */
#include "views/components/maps/MapsTexts.hpp"

#include "platform/text/Translations.hpp"

#include <cctype>

namespace bramble {

std::string mapsKey(std::string_view tier, std::string_view suffix)
{
    std::string key = "MAPS_";
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (const char c : tier)
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    key += suffix;
    return key;
}

std::string mapsText(std::string_view tier, std::string_view suffix)
{
    return platform::text::Translations::translate(mapsKey(tier, suffix));
}

} // namespace bramble
