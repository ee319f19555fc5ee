/*
 * Adds only a log line to the base command when data was sent.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveDataSent.hpp"

#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void CmdCloudSaveDataSent::execute()
{
    CmdVantelBase::execute();
    Log::i("execute", this);
}

} // namespace bramble
