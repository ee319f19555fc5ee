/*
 * Reports reached level milestones to the tracker first, then loads and shows the pop-up with a
 * clone of the player. Reporting does not wait for the textures.
 */
#include "controllers/commands/build/CmdBuildViewLevelUp.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderLevelUp.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/AdjustIOList.hpp"
#include "tracking/adjustIOTrack.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "views/components/ViewLevelUp.hpp"

namespace bramble {

void CmdBuildViewLevelUp::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    sendTracker();
    deactivateTouchable();
    loadView(ViewLevelUp::TEXTURES);
}

void CmdBuildViewLevelUp::sendTracker()
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice())
        return;
    const auto& user = injector().getInstance<ModelUser>()->user();
    if (!user || !user->level())
        return;
    const int level = user->level()->id();
    LocalStorage& storage = LocalStorage::getInstance();
    const auto milestones = AdjustIOList::LEVELS();
    for (auto it = milestones.rbegin(); it != milestones.rend(); ++it) {
        // The key joins the player's did and the milestone's token, so the stored mark belongs to
        // one player on this device.
        const std::string key = user->did() + it->token;
        // Skips rather than stops, because lower milestones may still be unreported. With
        // milestones at 5, 10 and 20 and a player at level 12, 20 is passed over, then 10 and 5
        // are sent unless their keys exist.
        if (it->level > level || storage.keyExist(key))
            continue;
        adjustIOTrackEvent(it->token);
        storage.addData(key, platform::Value(std::string("1")));
    }
}

void CmdBuildViewLevelUp::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderLevelUp>();
    record->user = injector().getInstance<ModelUser>()->getClonedUser();
    showPopup(ViewLevelUp::viewClass(), record);
}

} // namespace bramble
