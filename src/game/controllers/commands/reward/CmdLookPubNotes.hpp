#pragma once

#include "controllers/commands/reward/CmdLookPubBase.hpp"

namespace bramble {

// A video for hard currency, asked from the header's free-notes button; the header hears
// whether another may still be offered today.
class CmdLookPubNotes : public CmdLookPubBase {
protected:
    const Points& points() const override;
    bool allowed(ModelMarketing& marketing) const override;
    std::string zone() const override;
    void reward(VOUser& user, ModelMarketing& marketing) const override;
    void afterReward(ModelMarketing& marketing) override;
};

} // namespace bramble
