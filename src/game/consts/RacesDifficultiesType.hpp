#pragma once

namespace bramble {

// Ranked tiers and free-race difficulties. Scenery shows easy as bronze, medium as silver and
// hard as gold.
class RacesDifficultiesType {
public:
    static constexpr const char* BRONZE = "bronze";
    static constexpr const char* SILVER = "silver";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* EASY = "easy";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* HARD = "hard";
};

} // namespace bramble
