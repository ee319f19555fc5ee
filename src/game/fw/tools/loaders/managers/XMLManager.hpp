#pragma once

#include "platform/xml/XmlDocument.hpp"

#include <map>
#include <string>

namespace bramble {

// The parsed XML documents that start-up loads once and the whole game reads afterwards.
// Entries are never removed during a run.
class XMLManager {
public:
    XMLManager() = delete;

    // The main configuration "config.xml".
    static inline platform::xml::XmlDocument FW_CONFIG;
    // The game's data files by id ("ftu", "ui", "sponsors", "races", "players", "worlds",
    // "levels", "lamb", "sheep").
    static inline std::map<std::string, platform::xml::XmlDocument, std::less<>> CONFIGS;
    static inline platform::xml::XmlDocument CONFIG;
    static inline std::map<std::string, platform::xml::XmlDocument, std::less<>> TRADS;
    static inline platform::xml::XmlDocument TRAD;

    // Empties every field (tests).
    static void reset()
    {
        FW_CONFIG = {};
        CONFIGS.clear();
        CONFIG = {};
        TRADS.clear();
        TRAD = {};
    }
};

} // namespace bramble
