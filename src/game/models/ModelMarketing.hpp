#pragma once

namespace bramble {

// Decides after each race on a rating prompt or an interstitial advert. Both are offered on
// mobile devices only; the desktop and web builds ask for neither, so here the check decides
// nothing yet. The server's settings and the store counters join with the mobile rules.
class ModelMarketing {
public:
    virtual ~ModelMarketing() = default;

    // Called once per finished race, after the race counters, the player and the ticket timer
    // are up to date.
    virtual void checkMarketing() {}

    // Whether the header may offer the rewarded video for free hard currency; never on these
    // builds, which have no video provider.
    virtual bool canShowPubNotesReward() const { return false; }
};

} // namespace bramble
