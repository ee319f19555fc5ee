/*
 * Gives the base view packs to the shared pack loader and, once it reports back, hands the
 * start-up on to CMD_INIT_PARSE.
 */
#include "controllers/commands/startUp/CmdLoadTexturesBase.hpp"

#include "controllers/commands/startUp/StartUpPacks.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/commands/startUp/TexturePackLoader.hpp"
#include "controllers/events/EventStartUp.hpp"

namespace bramble {

void CmdLoadTexturesBase::execute()
{
    TexturePackLoader::load("CmdLoadTexturesBase", "views", TexturePackLoader::Kind::View,
                            StartUpPacks::base(), [this, alive = keepAlive()] {
                                // Handing on inside the callback keeps the next step from starting
                                // before the loader has finished with these atlases.
                                handOnStartUp(*this, "CMD_LOAD_TEXTURES_BASE", "CMD_INIT_PARSE",
                                              EventStartUp::CMD_INIT_PARSE);
                            });
}

} // namespace bramble
