/*
 * Passes the choice of the local save on to the cloud save model, which does the resolving.
 */
#include "controllers/commands/cloudSave/CmdCloudResolveConflictLocal.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/ModelCloudSave.hpp"

namespace bramble {

void CmdCloudResolveConflictLocal::execute()
{
    CmdVantelBase::execute();
    Log::i("execute", this);
    injector().getInstance<ModelCloudSave>()->resolvingConflictKeepingLocalData();
}

} // namespace bramble
