#pragma once

#include "controllers/commands/reward/CmdLookPubBase.hpp"

namespace bramble {

// A video for one ticket, asked from the ad-for-tickets pop-up; the pop-up closes once the
// day's cap is reached.
class CmdLookPubTickets : public CmdLookPubBase {
protected:
    const Points& points() const override;
    bool allowed(ModelMarketing& marketing) const override;
    std::string zone() const override { return {}; }
    void reward(VOUser& user, ModelMarketing& marketing) const override;
    void afterReward(ModelMarketing& marketing) override;
};

} // namespace bramble
