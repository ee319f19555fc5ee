/*
 * Builds the list of opponents from an XML document and hands them out by id, either as the stored
 * object or as a clone. createByXML passes each player node to readPlayer, which parses the
 * attributes, takes an animal from the catalogue, colours, sizes and dresses it, and attaches it
 * to the player. A null from readPlayer means the entry is dropped. The animals catalogue has to
 * be set before createByXML runs, because without it no player finds an animal and the list stays
 * empty.
 */
#include "models/ModelPlayers.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "platform/core/Clock.hpp"

#include <cmath>
#include <string>
#include <string_view>

namespace bramble {

namespace {

// Empty parts are kept, so positions survive: "3||7" gives "3", "" and "7", and "3|" gives "3" and
// "". Only a wholly empty text gives no parts at all.
std::vector<std::string> splitBars(const std::string& text)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

// The given colour, or for -1 one drawn from the palette; an empty palette keeps the animal's.
std::uint32_t pickColor(std::int32_t given, const std::vector<std::uint32_t>& palette, std::uint32_t current)
{
    // Only -1 asks for a draw. Any other negative number is taken as a colour and wraps to
    // unsigned, so -2 becomes 0xFFFFFFFE.
    if (given != -1)
        return static_cast<std::uint32_t>(given);
    if (palette.empty())
        return current;
    // With 4 colours a draw of 0.6 gives 2.4, cut to index 2. The clamp below turns a 4 into 3
    // should the product reach the palette size, and the empty check above keeps size() - 1 from
    // wrapping.
    auto index = static_cast<std::size_t>(platform::random().next() * static_cast<double>(palette.size()));
    return palette[std::min(index, palette.size() - 1)];
}

// A size that is no number would scale the figure by NaN; it keeps the drawn size instead.
double readSize(const platform::xml::XmlNode& node, std::string_view name, double fallback)
{
    // Infinite values are refused along with NaN.
    const double size = node.attributeNumber(name);
    if (std::isfinite(size))
        return size;
    Log::w("ModelPlayers :: createByXML -> player " + node.attribute("id") + " has a " + std::string(name) +
           " that is no number, kept " + platform::numberToText(fallback));
    return fallback;
}

} // namespace

void ModelPlayers::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    if (injector.hasMapping<ModelAnimals>())
        _modelAnimals = injector.getInstance<ModelAnimals>();
    if (injector.hasMapping<ModelAnimalsItems>())
        _modelAnimalsItems = injector.getInstance<ModelAnimalsItems>();
}

void ModelPlayers::createByXML(const platform::xml::XmlDocument& config)
{
    // Clearing first makes a second call replace the opponents instead of adding to them. Document
    // order is kept, and ids are not checked for duplicates.
    _players.clear();
    for (const auto& node : config.root().child("players").children("player"))
        if (auto player = readPlayer(node))
            _players.push_back(std::move(player));
}

std::shared_ptr<VOPlayer> ModelPlayers::readPlayer(const platform::xml::XmlNode& node) const
{
    auto player = std::make_shared<VOPlayer>();
    player->setId(node.attributeInt("id"));
    player->setAnimalId(node.attributeInt("animalId"));
    player->setAnimalName(node.attribute("animalName"));
    // Kept as a local as well as on the player, because the items lookup further down needs the
    // same ids.
    std::vector<std::int32_t> skinIds;
    for (const auto& part : splitBars(node.attribute("animalItemsSkinIds")))
        skinIds.push_back(platform::Value(part).toInt());
    player->setAnimalItemsSkinIds(skinIds);
    player->setEyesColor(node.attributeInt("eyesColor"));
    player->setSkinColor(node.attributeInt("skinColor"));
    player->setCoatColor(node.attributeInt("coatColor"));
    player->setBodySize(readSize(node, "bodySize", player->bodySize()));
    player->setHeadSize(readSize(node, "headSize", player->headSize()));
    player->setNoseSize(readSize(node, "noseSize", player->noseSize()));
    player->setComboAvailable(node.attributeInt("comboAvailable") == 1);

    const std::string id = std::to_string(player->id());
    std::vector<double> ratios;
    // One ratio that is not finite spoils the whole list; the loop still runs on, but the flag
    // never turns true again.
    bool ratiosOk = true;
    for (const auto& part : splitBars(node.attribute("skills"))) {
        ratios.push_back(platform::Value(part).toNumber());
        ratiosOk = ratiosOk && std::isfinite(ratios.back());
    }
    // An empty list is valid and passes without a warning. Three ratios, or four with one not
    // finite, take the other branch, where setSkills is not called and the player itself is still
    // kept.
    if (ratiosOk && (ratios.empty() || ratios.size() == 4)) {
        player->setSkills(std::move(ratios));
    } else {
        Log::w("ModelPlayers :: createByXML -> player " + id +
                   " needs four skill ratios, races with its animal's own skills",
               this);
    }

    // The setters below write to this animal, so it must be a clone: on the shared catalogue
    // entry, one opponent's colours and name would show up on every other user of that animal. A
    // missing catalogue ends the same way as an unknown id.
    auto animal = _modelAnimals ? _modelAnimals->getAnimalById(player->animalId(), true) : nullptr;
    if (!animal) {
        Log::w("ModelPlayers :: createByXML -> player " + id + " names no catalogue animal (" +
                   std::to_string(player->animalId()) + "), left out",
               this);
        return nullptr;
    }
    animal->setPurchased(true);
    animal->setAdopted(true);
    animal->setEquipped(true);
    // Drawn once here, so a random-coloured opponent looks the same in every race of the run.
    animal->setCoatColor(pickColor(player->coatColor(), animal->coatColors(), animal->coatColor()));
    animal->setEyesColor(pickColor(player->eyesColor(), animal->eyesColors(), animal->eyesColor()));
    animal->setSkinColor(pickColor(player->skinColor(), animal->skinColors(), animal->skinColor()));
    animal->setBodySize(player->bodySize());
    animal->setHeadSize(player->headSize());
    animal->setNoseSize(player->noseSize());
    animal->setName(player->animalName());
    // A missing items catalogue only leaves the animal without items; unlike a missing animal, it
    // does not drop the player.
    animal->setAnimalsItems(
        _modelAnimalsItems ? _modelAnimalsItems->getAnimalsItemsToPlayer(player->animalId(), skinIds, true)
                           : VOAnimal::Items{});
    player->setAnimal(std::move(animal));
    return player;
}

std::shared_ptr<VOPlayer> ModelPlayers::getPlayerById(std::int32_t id, bool isCloned) const
{
    const int index = getPlayerIndexById(id);
    if (index < 0)
        return nullptr;
    // Without cloning the caller shares the stored player, so a change made to it is seen by every
    // later lookup.
    const auto& player = _players[static_cast<std::size_t>(index)];
    return isCloned ? player->clonePlayer() : player;
}

int ModelPlayers::getPlayerIndexById(std::int32_t id) const
{
    // The first match wins, so a later player with a repeated id cannot be reached by id, though
    // it is still in the full list.
    for (std::size_t i = 0; i < _players.size(); ++i)
        if (_players[i]->id() == id)
            return static_cast<int>(i);
    return -1;
}

ModelPlayers::Players ModelPlayers::getClonedPlayers() const
{
    Players copies;
    for (const auto& player : _players)
        copies.push_back(player->clonePlayer());
    return copies;
}

} // namespace bramble
