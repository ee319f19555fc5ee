/*
 * Adds only a log line to the base command when the cloud save's data is initialised.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveDataInitialized.hpp"

#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void CmdCloudSaveDataInitialized::execute()
{
    CmdVantelBase::execute();
    Log::i("execute", this);
}

} // namespace bramble
