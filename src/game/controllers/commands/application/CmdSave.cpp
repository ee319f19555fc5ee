#include "controllers/commands/application/CmdSave.hpp"

#include "controllers/events/EventApplication.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"

namespace bramble {

void CmdSave::execute()
{
    CmdVantelBase::execute();
    auto request = event<EventApplication>();
    const bool counted = request && request->dataValue().toInt() == 1;

    auto modelSave = injector().getInstance<ModelSave>();
    auto modelFTU = injector().getInstance<ModelFTU>();
    auto modelUser = injector().getInstance<ModelUser>();
    const bool tutorialFinished = modelUser->user() && modelUser->user()->ftu() != 0;
    if (FTUStates::FTU && modelFTU->getFTU() && !tutorialFinished) {
        // Half a chapter is not kept: an interrupted chapter plays again from its start.
        if (counted)
            ++modelSave->v;
        return;
    }

    // The cloud gets what the disk holds: after a failed save that is the last save's data, so
    // it is not pushed again; the next counted save that reaches the disk pushes.
    if (!modelSave->saveDB(counted).ok() || !counted || modelSave->saveType != SaveTypes::REMOTE)
        return;

    auto modelCloud = injector().getInstance<ModelCloud>();
    auto modelCloudSave = injector().getInstance<ModelCloudSave>();
    auto push = [modelCloudSave] { modelCloudSave->saveCloud(); };
    if (modelCloud->isSessionExpired())
        // Pushed even when the new session fails: the cloud save deals with that outcome.
        modelCloud->authenticate(push, push);
    else
        push();
}

} // namespace bramble
