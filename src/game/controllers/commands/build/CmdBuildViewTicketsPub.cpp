/*
 * Checks that a ticket video can be offered, then locks touch, loads the atlas and shows the
 * pop-up with an empty record. Each check that fails returns before the lock is taken, so there is
 * nothing to undo; past them, buildView() releases it.
 */
#include "controllers/commands/build/CmdBuildViewTicketsPub.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderTicketsPub.hpp"
#include "controllers/events/EventUI.hpp"
#include "managers/pub/ManagerAdColony.hpp"
#include "models/ModelMarketing.hpp"
#include "utils/system/hasInternet.hpp"
#include "views/components/ViewTicketsPub.hpp"

namespace bramble {

void CmdBuildViewTicketsPub::execute()
{
    CmdBuildViewBase::execute();
    // The cap's question comes first: it refreshes the day's stored count.
    if (!injector().getInstance<ModelMarketing>()->canShowPubTicketReward() || !hasInternet())
        return;
    // On the web the first test ends the condition, so the ad manager is not asked there.
    if (!ConfigApplication::PLATFORM_WEB && !ManagerAdColony::getInstance().isV4VCAvailableWithVideo())
        return;
    // Must stay below the checks: a return after this line would leave touch locked.
    deactivateTouchable();
    loadView(ViewTicketsPub::TEXTURES);
}

void CmdBuildViewTicketsPub::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    EventUI show(EventUI::SHOW, this, ViewTicketsPub::viewClass(), std::make_shared<DataBuilderTicketsPub>(),
                 LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
