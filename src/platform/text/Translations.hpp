#pragma once

#include "platform/text/MoCatalogue.hpp"

#include <string>
#include <string_view>

namespace platform::text {

// The catalogue of the current language, one for the whole process: start-up installs it and
// every text lookup of the game reads it. Until one is installed every key reads as itself.
class Translations {
public:
    Translations() = delete;

    // Replaces the current catalogue.
    static void install(MoCatalogue catalogue);
    // Back to no catalogue (tests, a change of language that failed).
    static void clear();

    // The text of the key in the current catalogue; the key itself when nothing is installed
    // or the catalogue lacks it.
    static std::string translate(std::string_view key);
};

} // namespace platform::text
