/*
 * Supplies players, races and one lamb as XML texts, and builds the models that read the lamb and
 * the players. A test parses the lamb text, constructs Catalogues from it, then hands that and the
 * parsed players text to makePlayers. The texts refer to each other by id: a race's opponentId
 * points at a player, and a player's animalId at the lamb with id 0. The races text has no builder
 * here.
 */
#pragma once

#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelPlayers.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <memory>

namespace bramble::test {

// Small data files in the shape of the shipped ones.
inline constexpr const char* kPlayersXML = R"(<root><players>
  <player id="0" animalId="0" animalName="Pip" animalItemsSkinIds="-1|-1|-1|-1" eyesColor="0x112233"
          skinColor="0x445566" coatColor="0x778899" bodySize="1" headSize="1" noseSize="1" comboAvailable="0"
          skills=".083|.087|.08|.083"/>
  <player id="1" animalId="0" animalName="Bramble" eyesColor="0x112233" skinColor="0x445566"
          coatColor="0x778899" bodySize="1" headSize="1.1" noseSize="1" comboAvailable="1"
          skills=".1|.1|.1|.1"/>
</players></root>)";

// The rows differ in how much they leave out. Races 99999 and 0 spell out all six rewards, race 1
// gives only a ticketCost, and the rest give neither. World 0 has ranked races in bronze, silver
// and gold plus two free ones, while race 20 is alone in world 1 and names opponent 5, an id the
// players text does not have.
inline constexpr const char* kRacesXML = R"(<root><races>
  <race id="99999" world="0" trackId="99999" type="ftu" difficultyType="easy" difficulty="105" opponentId="1"
        rewardSoftWinner="0" rewardHardWinner="0" rewardXPWinner="0" rewardSoftLoser="0" rewardHardLoser="0"
        rewardXPLoser="0" ticketCost="0"/>
  <race id="0" world="0" trackId="0" type="ranked" difficultyType="bronze" difficulty="20" opponentId="0"
        rewardSoftWinner="100" rewardHardWinner="2" rewardXPWinner="5" rewardSoftLoser="15" rewardHardLoser="1"
        rewardXPLoser="3" ticketCost="1"/>
  <race id="1" world="0" trackId="1" type="ranked" difficultyType="bronze" difficulty="30" opponentId="1"
        ticketCost="1"/>
  <race id="2" world="0" trackId="2" type="ranked" difficultyType="silver" difficulty="40" opponentId="1"/>
  <race id="3" world="0" trackId="3" type="ranked" difficultyType="gold" difficulty="50" opponentId="1"/>
  <race id="10" world="0" trackId="10" type="free" difficultyType="easy" difficulty="10" opponentId="0"/>
  <race id="11" world="0" trackId="11" type="free" difficultyType="hard" difficulty="60" opponentId="1"/>
  <race id="20" world="1" trackId="20" type="ranked" difficultyType="bronze" difficulty="20" opponentId="5"/>
</races></root>)";

// One lamb with palettes, four skills out of 300 and three items (head skin 3, back and body skin 4).
inline constexpr const char* kLambXML = R"(<root>
  <slots><slot id="head" groupItem="head"/><slot id="body" groupItem="body"/></slots>
  <items>
    <item id="1" trackId="1" skinId="3" animalId="0" type="casque" groupItem="head" priceSoft="100">
      <skillEffect type="attack" percentage=".1"/>
    </item>
    <item id="2" trackId="2" skinId="4" animalId="0" type="canon" groupItem="back"/>
    <item id="3" trackId="3" skinId="4" animalId="0" type="clothing" groupItem="body"/>
  </items>
  <animals>
    <animal id="0" world="0" trackId="0" type="farmer" priceSoft="2000" deliveryTime="30" rewardXP="20">
      <coatColors>0xAA0000|0xBB0000|0xCC0000|0xDD0000</coatColors>
      <eyesColors>0x000011|0x000022</eyesColors>
      <skinColors>0x001100|0x002200</skinColors>
      <skill type="attack" min="30" max="300"/>
      <skill type="defense" min="30" max="300"/>
      <skill type="speed" min="30" max="300"/>
      <skill type="agility" min="30" max="300"/>
    </animal>
  </animals>
</root>)";

// The catalogues an opponent is dressed from, filled as start-up fills them.
struct Catalogues {
    std::shared_ptr<ModelAnimalsItems> items = std::make_shared<ModelAnimalsItems>();
    std::shared_ptr<ModelAnimals> animals = std::make_shared<ModelAnimals>();

    // Takes the parsed lamb document, not the players or races one. Items are read first and
    // attached next, so the item model is already filled when the animals are read.
    explicit Catalogues(const platform::xml::XmlDocument& lamb)
    {
        items->createByXML("lamb", lamb);
        animals->setModelAnimalsItems(items);
        animals->createByXML("lamb", lamb);
    }
};

// Each call returns a new player model, but models made from the same Catalogues are given the
// same animal and item objects, so a change to those is not private to one model.
inline std::shared_ptr<ModelPlayers> makePlayers(const Catalogues& catalogues,
                                                 const platform::xml::XmlDocument& document)
{
    auto players = std::make_shared<ModelPlayers>();
    // The catalogues go in before the document is read, so they are in place while createByXML
    // runs.
    players->setCatalogues(catalogues.animals, catalogues.items);
    players->createByXML(document);
    return players;
}

} // namespace bramble::test
