/*
 * Settles a save conflict in favour of the cloud copy by leaving the whole job to the injected
 * ModelCloudSave.
 */
#include "controllers/commands/cloudSave/CmdCloudResolveConflictRemote.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/ModelCloudSave.hpp"

namespace bramble {

void CmdCloudResolveConflictRemote::execute()
{
    CmdVantelBase::execute();
    Log::i("execute", this);
    injector().getInstance<ModelCloudSave>()->resolvingConflictKeepingRemoteData();
}

} // namespace bramble
