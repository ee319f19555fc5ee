#include "controllers/commands/startUp/CmdVerifyCloud.hpp"

#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "models/ModelCloud.hpp"

namespace bramble {

void CmdVerifyCloud::execute()
{
    auto next = [this, alive = keepAlive()] { handOn(); };
    injector().getInstance<ModelCloud>()->authenticate(next, next);
}

void CmdVerifyCloud::handOn()
{
    // A model that reports twice must not run the saved-game step twice.
    if (_handedOn)
        return;
    _handedOn = true;
    handOnStartUp(*this, "CMD_VERIFY_CLOUD", "CMD_LOAD_DATAS", EventStartUp::CMD_LOAD_DATAS);
}

} // namespace bramble
