/*
 * Loads the skeleton packs of the item groups and closes the loading branch. No further step is
 * dispatched from here; the end is signalled through the LOADING_FINISH flag.
 */
#include "controllers/commands/startUp/CmdLoadItems.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/StartUpPacks.hpp"
#include "controllers/commands/startUp/TexturePackLoader.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/loading/DecodeAhead.hpp"
#include "platform/net/ReadAhead.hpp"

namespace bramble {

void CmdLoadItems::execute()
{
    TexturePackLoader::load("CmdLoadItems", "items", TexturePackLoader::Kind::Skeleton, StartUpPacks::items(),
                            [alive = keepAlive()] {
                                // Whatever was read or decoded ahead and not asked for goes.
                                platform::net::ReadAhead::forget();
                                platform::loading::DecodeAhead::forget();
                                ProcessTime::stop("CMD_LOAD_ITEMS");
                                ProcessTime::stop("PRELOADER");
                                // Raised last, so code that sees the flag set finds the read-ahead
                                // leftovers already dropped and both timers stopped.
                                ConfigApplication::LOADING_FINISH = true;
                            });
}

} // namespace bramble
