/*
 * Builds the worlds from the XML document and fills them with race copies taken from the races
 * model. createByXML replaces the whole set, after which updateRace and updateRaces carry later
 * changes of the races over to it.
 */
#include "models/ModelWorlds.hpp"

#include "models/ModelRaces.hpp"

namespace bramble {

namespace {

ModelRaces::Races racesOfWorld(const std::shared_ptr<ModelRaces>& races, std::int32_t world)
{
    // Without a races model a world simply gets an empty list.
    return races ? races->getClonedRacesByCond(ModelRaces::ifWorld, world) : ModelRaces::Races{};
}

} // namespace

void ModelWorlds::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    if (injector.hasMapping<ModelRaces>())
        _modelRaces = injector.getInstance<ModelRaces>();
}

void ModelWorlds::createByXML(const platform::xml::XmlDocument& config)
{
    // A fresh container: pointers taken from worlds() earlier keep the previous set.
    _worlds = std::make_shared<VOWorlds>();
    for (const auto& node : config.root().child("worlds").children("world")) {
        auto world = std::make_shared<VOWorld>(node.attributeInt("id"));
        world->setRaces(racesOfWorld(_modelRaces, world->id()));
        _worlds->addWorld(world);
        // These nodes bring sky colours and decor for a race type; the races themselves were set
        // above from the races model.
        for (const auto& tier : node.child("races").children("race")) {
            const std::string raceType = tier.attribute("type");
            world->setGradient(raceType,
                               {tier.attributeUInt("gradientMin"), tier.attributeUInt("gradientMax")});
            for (const auto& item : tier.children("element")) {
                auto element = std::make_shared<VORaceElement>();
                element->setRaceType(raceType);
                element->setLayer(item.attribute("layer"));
                element->setDepth(item.attributeInt("depth"));
                element->setMax(item.attributeInt("max"));
                element->setUiBuilderName(item.attribute("uiBuilder"));
                element->setType(item.attribute("type"));
                world->addRaceElement(std::move(element));
            }
        }
    }
}

void ModelWorlds::updateRace(const std::shared_ptr<VORace>& race)
{
    if (!race)
        return;
    // A copy, so the world and the races model never share one record.
    if (auto world = getWorldById(race->world()))
        world->updateRace(race->cloneAsVORace());
}

// Replaces the lists whole, so without a races model they all become empty.
void ModelWorlds::updateRaces()
{
    for (const auto& world : _worlds->worlds())
        if (world)
            world->setRaces(racesOfWorld(_modelRaces, world->id()));
}

} // namespace bramble
