/*
 * Loads the bar's textures, fills a record from whichever models are mapped, and dispatches two
 * events: one to show the bar, then one to check the inbox. The bar appears even when both models
 * are absent.
 */
#include "controllers/commands/build/CmdBuildViewHeader.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderHeader.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelUser.hpp"
#include "views/components/ViewHeader.hpp"

#include <memory>
#include <optional>

namespace bramble {

void CmdBuildViewHeader::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    loadView(ViewHeader::TEXTURES);
}

void CmdBuildViewHeader::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderHeader>();
    auto& models = injector();
    // Asking for the mapping first lets the header be built before the player exists; the record
    // then keeps its default user.
    if (models.hasMapping<ModelUser>())
        record->user = models.getInstance<ModelUser>()->getClonedUser();
    else
        Log::w("Warning : CmdBuildViewHeader -> no player model: the header shows zeros", this);
    if (models.hasMapping<ModelMarketing>())
        record->canShowPubReward = models.getInstance<ModelMarketing>()->canShowPubNotesReward();

    EventUI show(EventUI::SHOW, this, ViewHeader::viewClass(), record, LayersList::HUD);
    dispatch(show);
    // Sent after the SHOW event, so the bar has been requested before the inbox is looked at.
    EventInbox check(EventInbox::CMD_CHECK_INBOX, this, std::nullopt, false);
    dispatch(check);
    activateTouchable(1);
}

} // namespace bramble
