/*
 * Weighs the two records carried by the conflict event. Each goes through passingSave; if just one
 * comes back non-null, a resolve event for that side is dispatched and no pop-up is built. If both
 * or neither pass, a summary of each is packed into a DataBuilderConflict and sent with the
 * request for the pop-up.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveConflit.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderConflict.hpp"
#include "controllers/commands/cloudSave/SaveSummary.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelLevels.hpp"
#include "models/vos/SaveModel.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/verifyCloudData.hpp"
#include "views/components/ViewConflict.hpp"

namespace bramble {

using platform::Value;

Value CmdCloudSaveConflit::passingSave(const std::shared_ptr<SaveModel>& record)
{
    // The null test has to come first, because save() is called on the record right after it.
    if (!record || !verifyCloudData(record->save()))
        return nullptr;
    auto decoded = decodeCloudData(record->save());
    if (!decoded) {
        Log::w("Warning : CmdCloudSaveConflit -> a save that verified does not read back (" +
                   decoded.error() + "); it counts as failing",
               nullptr);
        return nullptr;
    }
    return std::move(decoded).value();
}

void CmdCloudSaveConflit::execute()
{
    CmdVantelBase::execute();
    Log::i("execute", this);
    auto conflict = event<EventCloudSave>();
    auto local = conflict ? conflict->localData() : nullptr;
    auto remote = conflict ? conflict->remoteData() : nullptr;

    const Value localSave = passingSave(local);
    const Value remoteSave = passingSave(remote);
    const bool localPasses = !localSave.isNullish();
    const bool remotePasses = !remoteSave.isNullish();

    // True for one pass and one failure only. Two passing saves and two failing ones both fall
    // through to the pop-up, so a pair of failures is still put to the player.
    if (localPasses != remotePasses) {
        const char* keep =
            localPasses ? EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL : EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE;
        Log::i(std::string("only the ") + (localPasses ? "local" : "cloud") + " save passes its check: it is kept",
               this);
        EventCloudSave resolve(keep, this, local, remote);
        dispatch(resolve);
        return;
    }

    auto levels = injector().getInstance<ModelLevels>();
    // Stands in for the envelope of a missing record, so the summary always has a value to read
    // its time stamp from.
    static const Value none;
    auto record = std::make_shared<DataBuilderConflict>();
    // Despite their names, dateLocal and dateRemote hold the whole four-line summary, not just the
    // date.
    record->dateLocal = SaveSummary::of(local ? local->save() : none, localSave, *levels);
    record->dateRemote = SaveSummary::of(remote ? remote->save() : none, remoteSave, *levels);
    EventUI build(EventUI::CMD_BUILD_CONFLICT, this, ViewConflict::viewClass(), record, LayersList::POPUP_HIGH);
    dispatch(build);
}

} // namespace bramble
