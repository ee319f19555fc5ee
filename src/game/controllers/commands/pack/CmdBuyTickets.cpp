/*
 * Trades hard money for a full set of tickets in one pass. The price is worked out on a cloned
 * record, and the changes reach the model only through update, so the shop branch leaves the
 * player as he was. Touch is locked at the start, and each way out unlocks it again.
 */
#include "controllers/commands/pack/CmdBuyTickets.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelUser.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/sound/playSound.hpp"
#include "views/components/ViewCredits.hpp"
#include "platform/mvc/Injector.hpp"

#include <cstdint>

namespace bramble {

void CmdBuyTickets::execute()
{
    CmdVantelBase::execute();
    deactivateTouchable();
    auto model = injector().getInstance<ModelUser>();
    auto user = model->getClonedUser();
    if (!user) {
        Log::w("Warning : CmdBuyTickets -> no player record; nothing bought", this);
        activateTouchable();
        return;
    }
    // Wide enough that no cap or price of the configuration can overflow it.
    const std::int64_t cost =
        (static_cast<std::int64_t>(user->maxTickets()) - user->ticketsCount()) * ConfigApplication::TICKET_PRICE();
    // Having exactly the price is enough. With a cap of 5, 3 tickets left and a price of 10, the
    // cost is 20: 20 hard money buys, 19 opens the shop.
    if (cost > user->hardMoney()) {
        activateTouchable(1);
        EventUI shop(EventUI::CMD_BUILD_CREDITS, this, ViewCredits::viewClass(), nullptr, LayersList::POPUP,
                     TransitionsList::SHOW);
        dispatch(shop);
        return;
    }
    playSound(SoundsList::FULL_TICKET);
    user->setHardMoney(static_cast<int>(user->hardMoney() - cost));
    user->setTicketsCount(user->maxTickets());
    user->setTsTicket(static_cast<double>(getTimeStamp()));
    model->update(user);
    // With the tickets at the cap there is nothing left to count down to.
    model->stopTicketTimer();
    activateTouchable();
    // Dispatched after update, so that the save finds the new money and tickets in the model.
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
}

} // namespace bramble
