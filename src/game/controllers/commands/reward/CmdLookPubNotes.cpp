/*
 * Supplies the hooks for the hard currency video; the base class decides when each one runs.
 */
#include "controllers/commands/reward/CmdLookPubNotes.hpp"

#include "config/ConfigAdColony.hpp"
#include "controllers/events/EventReward.hpp"
#include "models/ModelMarketing.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"

namespace bramble {

bool CmdLookPubNotes::allowed(ModelMarketing& marketing) const
{
    return marketing.canShowPubNotesReward();
}

std::string CmdLookPubNotes::zone() const
{
    return ConfigAdColony::VIDEO_NOTES();
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const CmdLookPubBase::Points& CmdLookPubNotes::points() const
{
    static const Points points{InsightEvents::TRY_WATCH_PUB_NOTES, InsightEvents::WATCH_VIDEO_SUCCESS_NOTES,
                               false, ModelMarketing::PUB_NOTES_REWARD};
    return points;
}

void CmdLookPubNotes::reward(VOUser& user, ModelMarketing& marketing) const
{
    // Asked after grant() has raised the day's count, so the amount is worked out with this video
    // included.
    user.setHardMoney(user.hardMoney() + marketing.getRewardheaderperVideosWatched());
}

void CmdLookPubNotes::afterReward(ModelMarketing& marketing)
{
    // Carries the answer as it stands after this video was counted.
    EventReward rewarded(EventReward::PUB_NOTES_REWARDED, this, marketing.canShowPubNotesReward());
    dispatch(rewarded);
}

} // namespace bramble
