#pragma once

#include "models/vos/VOPlayer.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace bramble {

class ModelAnimals;
class ModelAnimalsItems;

// The computer opponents of the opponents file, each dressed on a clone of its catalogue animal.
// They never change after start-up.
class ModelPlayers : public platform::mvc::Actor {
public:
    using Players = std::vector<std::shared_ptr<VOPlayer>>;

    // Takes the animals and items catalogues when the injector maps them.
    void inject(platform::mvc::Injector& injector) override;
    void setCatalogues(std::shared_ptr<ModelAnimals> animals, std::shared_ptr<ModelAnimalsItems> items)
    {
        _modelAnimals = std::move(animals);
        _modelAnimalsItems = std::move(items);
    }

    // Fills the opponents from the opponents document. Palette colours are drawn here, once, so
    // an opponent keeps its look for the whole run.
    void createByXML(const platform::xml::XmlDocument& config);

    const Players& players() const { return _players; }
    std::shared_ptr<VOPlayer> getPlayerById(std::int32_t id, bool isCloned = false) const;
    int getPlayerIndexById(std::int32_t id) const;
    Players getClonedPlayers() const;

private:
    std::shared_ptr<VOPlayer> readPlayer(const platform::xml::XmlNode& node) const;

    Players _players;
    std::shared_ptr<ModelAnimals> _modelAnimals;
    std::shared_ptr<ModelAnimalsItems> _modelAnimalsItems;
};

} // namespace bramble
