/*
 * Supplies the hooks for the ticket video: a capped ticket, a restarted refill period and the
 * closing of the pop-up.
 */
#include "controllers/commands/reward/CmdLookPubTickets.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelMarketing.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/getTimeStamp.hpp"

#include <algorithm>

namespace bramble {

bool CmdLookPubTickets::allowed(ModelMarketing& marketing) const
{
    return marketing.canShowPubTicketReward();
}

const CmdLookPubBase::Points& CmdLookPubTickets::points() const
{
    static const Points points{InsightEvents::TRY_WATCH_PUB_TICKET, InsightEvents::WATCH_VIDEO_SUCCESS_TICKET,
                               true, ModelMarketing::PUB_REWARD};
    return points;
}

void CmdLookPubTickets::reward(VOUser& user, ModelMarketing&) const
{
    // Never passes the maximum: with a maximum of 5, 4 becomes 5 and 5 stays 5.
    user.setTicketsCount(std::min(user.ticketsCount() + 1, user.maxTickets()));
    // The refill period counts from now, even when the cap left the ticket count unchanged.
    user.setTsTicket(static_cast<double>(getTimeStamp()));
}

void CmdLookPubTickets::afterReward(ModelMarketing& marketing)
{
    // While another video is allowed the pop-up stays open for it.
    if (marketing.canShowPubTicketReward())
        return;
    EventUI hide(EventUI::HIDE, this, ViewClass("ViewTicketsPub"), nullptr, LayersList::POPUP,
                 TransitionsList::CLOSE);
    dispatch(hide);
}

} // namespace bramble
