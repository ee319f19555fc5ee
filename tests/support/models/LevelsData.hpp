#pragma once

namespace bramble::test {

// The first levels of the shipped table, and a last one whose threshold experience can pass.
inline constexpr const char* kLevelsXml = R"(<root><levels>
    <level id="0" xp="0" rewardSoft="0" rewardHard="5"/>
    <level id="1" xp="75" rewardSoft="0" rewardHard="200"/>
    <level id="2" xp="250" rewardSoft="10" rewardHard="50"/>
    <level id="3" xp="536" rewardSoft="0" rewardHard="50"/>
    <level id="4" xp="900" rewardSoft="0" rewardHard="50"/>
    <level id="5" xp="1500" rewardSoft="0" rewardHard="50"/>
</levels></root>)";

} // namespace bramble::test
