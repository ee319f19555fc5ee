/*
 * Adds only a log line to the base command when the data is synchronised.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveDataSynchronized.hpp"

#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void CmdCloudSaveDataSynchronized::execute()
{
    CmdVantelBase::execute();
    Log::i("execute", this);
}

} // namespace bramble
