/*
 * Turns the animal catalogue into a list of skeleton pack names, gives that list to the shared
 * pack loader and, from the loader's callback, hands the start-up on to the items.
 */
#include "controllers/commands/startUp/CmdLoadAnimals.hpp"

#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/commands/startUp/TexturePackLoader.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "models/ModelAnimals.hpp"

#include <string>
#include <vector>

namespace bramble {

void CmdLoadAnimals::execute()
{
    std::vector<std::string> names;
    const auto& animals = injector().getInstance<ModelAnimals>()->animals();
    // Null entries of the catalogue are passed over: [A, null, C] asks for the pack of C, then
    // that of A.
    for (auto it = animals.rbegin(); it != animals.rend(); ++it)
        if (*it)
            names.push_back((*it)->textureName());
    TexturePackLoader::load("CmdLoadAnimals", "animals", TexturePackLoader::Kind::Skeleton, std::move(names),
                            [this, alive = keepAlive()] {
                                handOnStartUp(*this, "CMD_LOAD_ANIMALS", "CMD_LOAD_ITEMS",
                                              EventStartUp::CMD_LOAD_ITEMS);
                            });
}

} // namespace bramble
