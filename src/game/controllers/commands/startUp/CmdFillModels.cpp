/*
 * Fills the catalogue models from the documents held in XMLManager::CONFIGS, then creates the
 * player record and hands on to the sound step. Each model is fetched from the injector and filled
 * through withDocument, which looks the file up and calls the given filler at once. The calls run
 * from catalogues to the models built on them, so their order must be kept.
 */
#include "controllers/commands/startUp/CmdFillModels.hpp"

#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"

#include <string>

namespace bramble {

void CmdFillModels::execute()
{
    auto& injector = this->injector();
    // A data file that did not load leaves its model empty rather than filled from nothing.
    auto withDocument = [this](const char* id, auto fill) {
        // Looked up with find, so a missing id is noticed and logged instead of being handed to a
        // filler.
        auto found = XMLManager::CONFIGS.find(id);
        if (found == XMLManager::CONFIGS.end()) {
            Log::w(std::string("CmdFillModels :: no data file \"") + id + "\", its model stays empty", this);
            return;
        }
        fill(found->second);
    };
    using Document = platform::xml::XmlDocument;

    auto levels = injector.getInstance<ModelLevels>();
    withDocument("levels", [&](const Document& document) { levels->createByXML(document); });

    auto items = injector.getInstance<ModelAnimalsItems>();
    auto animals = injector.getInstance<ModelAnimals>();
    // Both families' items are loaded before either family's animals, which is why the two loops
    // are not merged into one.
    for (const char* family : {"lamb", "sheep"})
        withDocument(family, [&](const Document& document) { items->createByXML(family, document); });
    // The animals take their items from the item catalogue, so it comes first.
    for (const char* family : {"lamb", "sheep"})
        withDocument(family, [&](const Document& document) { animals->createByXML(family, document); });

    auto sponsors = injector.getInstance<ModelSponsors>();
    withDocument("sponsors", [&](const Document& document) { sponsors->createByXML(document); });
    // Opponents are dressed catalogue animals; races take their opponents; worlds their races.
    auto players = injector.getInstance<ModelPlayers>();
    withDocument("players", [&](const Document& document) { players->createByXML(document); });
    auto races = injector.getInstance<ModelRaces>();
    withDocument("races", [&](const Document& document) { races->createByXML(document); });
    auto worlds = injector.getInstance<ModelWorlds>();
    withDocument("worlds", [&](const Document& document) { worlds->createByXML(document); });
    auto ftu = injector.getInstance<ModelFTU>();
    withDocument("ftu", [&](const Document& document) { ftu->createByXML(document); });

    // Made here so that later steps find a user: CmdInitParse counts its welcome-back days from
    // this record's registration time.
    injector.getInstance<ModelUser>()->create();

    // Reached even when every document is missing, since withDocument only logs and returns.
    handOnStartUp(*this, "CMD_FILL_MODELS", "CMD_LOAD_SOUNDS", EventStartUp::CMD_LOAD_SOUNDS);
}

} // namespace bramble
