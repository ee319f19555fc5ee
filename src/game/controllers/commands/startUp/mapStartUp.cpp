/*
 * Binds each EventStartUp type to the command that carries out that step, then registers
 * ModelDownload with the same Wiring. It dispatches no step itself, so a step begins when its
 * event is sent. A new step needs its own event constant, its command header and a row here.
 */
#include "controllers/commands/startUp/mapStartUp.hpp"

#include "controllers/commands/Wiring.hpp"
#include "controllers/commands/startUp/CmdFillModels.hpp"
#include "controllers/commands/startUp/CmdInitAne.hpp"
#include "controllers/commands/startUp/CmdInitParse.hpp"
#include "controllers/commands/startUp/CmdLoadAnimals.hpp"
#include "controllers/commands/startUp/CmdLoadConfig.hpp"
#include "controllers/commands/startUp/CmdLoadDatas.hpp"
#include "controllers/commands/startUp/CmdLoadItems.hpp"
#include "controllers/commands/startUp/CmdLoadSounds.hpp"
#include "controllers/commands/startUp/CmdLoadTexturesBase.hpp"
#include "controllers/commands/startUp/CmdLoadTexturesStartUp.hpp"
#include "controllers/commands/startUp/CmdLoadTrads.hpp"
#include "controllers/commands/startUp/CmdPrepareDatas.hpp"
#include "controllers/commands/startUp/CmdPrepareIntro.hpp"
#include "controllers/commands/startUp/CmdRegisterFonts.hpp"
#include "controllers/commands/startUp/CmdVerifyCloud.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "models/ModelDownload.hpp"

namespace bramble {

// The command headers are included above because each class is a template argument of oneShot;
// callers of this function need only the forward declaration of Wiring.
void mapStartUp(Wiring& wiring)
{
    // Once each: a soft reboot rebuilds the screens without running the chain again.
    wiring.oneShot<CmdRegisterFonts, EventStartUp>(EventStartUp::CMD_REGISTER_FONTS);
    wiring.oneShot<CmdInitAne, EventStartUp>(EventStartUp::CMD_INIT_ANE);
    wiring.oneShot<CmdPrepareDatas, EventStartUp>(EventStartUp::CMD_PREPARE_DATAS);
    wiring.oneShot<CmdLoadConfig, EventStartUp>(EventStartUp::CMD_LOAD_CONFIG);
    wiring.oneShot<CmdLoadTrads, EventStartUp>(EventStartUp::CMD_LOAD_TRADS);
    wiring.oneShot<CmdFillModels, EventStartUp>(EventStartUp::CMD_FILL_MODELS);
    wiring.oneShot<CmdLoadSounds, EventStartUp>(EventStartUp::CMD_LOAD_SOUNDS);
    // Base textures and start-up textures are separate steps with separate event types, so each
    // can be requested at its own point in the chain.
    wiring.oneShot<CmdLoadTexturesBase, EventStartUp>(EventStartUp::CMD_LOAD_TEXTURES_BASE);
    wiring.oneShot<CmdInitParse, EventStartUp>(EventStartUp::CMD_INIT_PARSE);
    wiring.oneShot<CmdVerifyCloud, EventStartUp>(EventStartUp::CMD_VERIFY_CLOUD);
    wiring.oneShot<CmdLoadDatas, EventStartUp>(EventStartUp::CMD_LOAD_DATAS);
    wiring.oneShot<CmdLoadTexturesStartUp, EventStartUp>(EventStartUp::CMD_LOAD_TEXTURES_STARTUP);
    wiring.oneShot<CmdLoadAnimals, EventStartUp>(EventStartUp::CMD_LOAD_ANIMALS);
    wiring.oneShot<CmdLoadItems, EventStartUp>(EventStartUp::CMD_LOAD_ITEMS);
    wiring.oneShot<CmdPrepareIntro, EventStartUp>(EventStartUp::CMD_PREPARE_INTRO);

    // Unlike the rows above, this one names no event type: the model is registered by its class
    // alone, as a single shared instance.
    wiring.singleton<ModelDownload>();
}

} // namespace bramble
