#pragma once

#include <cstdint>
#include <string>

namespace bramble {

// Names of the properties of the push back-end's installation record.
class ParseList {
public:
    ParseList() = delete;

    static constexpr const char* LEVEL = "level";
    static constexpr const char* BRONZE_RACES = "bronzeRaces";
    static constexpr const char* SILVER_RACES = "silverRaces";
    static constexpr const char* GOLD_RACES = "goldRaces";
    static constexpr const char* FREE_RACES = "freeRaces";
    static constexpr const char* UNLOCKED_SHEEPS = "unlockedSheeps";
    static constexpr const char* UNLOCKED_SPONSORS = "unlockedSponsors";
    static constexpr const char* UNLOCKED_WORLDS = "unlockedWorlds";
    static constexpr const char* CREATE_AT = "createdAt";
    static constexpr const char* LAST_CONNECTION = "lastConnection";
    static constexpr const char* FBUID = "fbuid";
    static constexpr const char* VIRALITY_ACTIONS = "viralityActions";
    static constexpr const char* PAIEMENTS = "paiements";
    static constexpr const char* APPLICATION_VERSION = "applicationVersion";
    static constexpr const char* LANG = "lang";
};

// Callers call these unconditionally: they do nothing until the push service is supported, when
// the properties are switched off, or for an empty name. Writes made before then are dropped.
void parseSetInteger(const std::string& name, int value);
void parseSetDate(const std::string& name, std::int64_t timestampInSeconds);
// An empty text is not written, so a property is never cleared.
void parseSetString(const std::string& name, const std::string& value);

} // namespace bramble
