#pragma once

#include <array>
#include <string_view>

namespace bramble {

// The four skills an animal races with.
class SkillsList {
public:
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* DEFENSE = "defense";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* AGILITY = "agility";

    static constexpr std::array<std::string_view, 4> LIST{ATTACK, DEFENSE, SPEED, AGILITY};
};

} // namespace bramble
