/*
 * Holds two XML texts as constants, so a test can parse catalogue data without reading a file. In
 * the lamb text an item's animalId names its animal: viking 1 has five items, ninja 2 has one and
 * farmer 0 has none. Only the farmer lists skills, one with a fractional minimum of 9.5, and only
 * the viking names a world. Items 10 and 11 share the head group but differ in skin, 3 against 0,
 * and item 10 alone has skill effects and a levelMin above 0. Changing such a value can alter what
 * a test distinguishes.
 */
#pragma once

namespace bramble::test {

// A lamb file with three animals and items for two of them, and a sheep file with items only.
inline constexpr const char* kLambXml = R"(<root>
    <version>0.0.1</version>
    <slots>
        <slot id="sItemHead" groupItem="head" groupResizing="head"/>
        <slot id="sIrisL" groupColorization="eyes" animalId="3"/>
    </slots>
    <animals reference="x">
        <animal id="0" trackId="0" type="farmer" deliveryTime="30" rewardXP="20" priceSoft="2000"
            priceHard="0" deliveryPriceHard="10">
            <eyesColors>0x3B2A1F|0x000000</eyesColors>
            <skinColors>0xFFD9B3</skinColors>
            <coatColors>0xFF9C39|0xFFFFFF|0x7F7F7F</coatColors>
            <skill type="attack" min="12" max="300"/>
            <skill type="speed" min="9.5" max="300"/>
        </animal>
        <animal id="1" trackId="1" world="2" type="viking" deliveryTime="172800" rewardXP="800"
            priceSoft="2000" priceHard="250" deliveryPriceHard="20">
            <eyesColors>0x111111</eyesColors><skinColors>0x222222</skinColors>
            <coatColors>0x333333</coatColors>
        </animal>
        <animal id="2" trackId="2" type="ninja" deliveryTime="600" rewardXP="800" priceSoft="2000"
            priceHard="250" deliveryPriceHard="20">
            <eyesColors>0x111111</eyesColors><skinColors>0x222222</skinColors>
            <coatColors>0x333333</coatColors>
        </animal>
    </animals>
    <items>
        <item id="10" trackId="4" type="viking" animalId="1" groupItem="head" skinId="3" priceSoft="150"
            priceHard="10" deliveryPriceHard="8" deliveryTime="30" rewardXP="20" levelMin="2">
            <skillEffect type="defense" percentage=".04"/>
            <skillEffect type="speed" percentage=".5"/>
        </item>
        <item id="11" trackId="5" type="viking" animalId="1" groupItem="head" skinId="0" priceSoft="150"
            priceHard="10" deliveryPriceHard="8" deliveryTime="30" rewardXP="20" levelMin="0"/>
        <item id="12" trackId="6" type="viking" animalId="1" groupItem="body" skinId="4" priceSoft="150"
            priceHard="10" deliveryPriceHard="8" deliveryTime="60" rewardXP="20" levelMin="0"/>
        <item id="13" trackId="7" type="viking" animalId="1" groupItem="back" skinId="4" priceSoft="150"
            priceHard="10" deliveryPriceHard="8" deliveryTime="30" rewardXP="20" levelMin="0"/>
        <item id="14" trackId="8" type="viking" animalId="1" groupItem="foot" skinId="0" priceSoft="150"
            priceHard="10" deliveryPriceHard="8" deliveryTime="30" rewardXP="20" levelMin="0"/>
        <item id="20" trackId="9" type="ninja" animalId="2" groupItem="head" skinId="3" priceSoft="150"
            priceHard="10" deliveryPriceHard="8" deliveryTime="30" rewardXP="20" levelMin="0"/>
    </items>
</root>)";

// The ids here stay clear of the lamb text: items start at 1000 where the lamb ones end at 20, and
// track ids are 40 and 41 where the lamb ones end at 9, so an id shows which text an entry came
// from. Both items name animal 1000, which neither text defines. The back item has an attack
// effect of .05, and the head item has no effect.
inline constexpr const char* kSheepXml = R"(<root>
    <slots><slot id="sItemHead" groupItem="head"/></slots>
    <animals/>
    <items>
        <item id="1000" trackId="40" type="canon_viking_0" animalId="1000" groupItem="back" skinId="0"
            priceSoft="100" priceHard="10" deliveryPriceHard="9" deliveryTime="30" rewardXP="20"
            levelMin="0">
            <skillEffect type="attack" percentage=".05"/>
        </item>
        <item id="1001" trackId="41" type="casque_robot_0" animalId="1000" groupItem="head" skinId="0"
            priceSoft="100" priceHard="10" deliveryPriceHard="9" deliveryTime="30" rewardXP="20"
            levelMin="0"/>
    </items>
</root>)";

} // namespace bramble::test
