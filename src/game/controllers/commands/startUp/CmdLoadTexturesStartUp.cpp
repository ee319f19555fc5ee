/*
 * Gives the view packs of the first screens to the shared pack loader; its callback moves the
 * loading branch on to the animals.
 */
#include "controllers/commands/startUp/CmdLoadTexturesStartUp.hpp"

#include "controllers/commands/startUp/StartUpPacks.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/commands/startUp/TexturePackLoader.hpp"
#include "controllers/events/EventStartUp.hpp"

namespace bramble {

void CmdLoadTexturesStartUp::execute()
{
    TexturePackLoader::load("CmdLoadTexturesStartUp", "views", TexturePackLoader::Kind::View,
                            StartUpPacks::startUp(), [this, alive = keepAlive()] {
                                // The captured keepAlive() holds the command until this runs,
                                // since execute() has returned by then if the load takes time.
                                handOnStartUp(*this, "CMD_LOAD_TEXTURES_STARTUP", "CMD_LOAD_ANIMALS",
                                              EventStartUp::CMD_LOAD_ANIMALS);
                            });
}

} // namespace bramble
