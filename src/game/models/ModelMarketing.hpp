#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <vector>

namespace bramble {

// Decides after each race on a rating prompt or an interstitial advert. Both are offered on
// mobile devices only; the desktop and web builds ask for neither, so here the check decides
// nothing yet. The server's settings are kept as they come; the rules that read them and the
// store counters join with the mobile rules.
class ModelMarketing {
public:
    // One server setting, its value as the server wrote it.
    struct Setting {
        std::string key;
        platform::Value value;
    };

    virtual ~ModelMarketing() = default;

    // The configuration's "marketing" JSON text: a list of {key, value}. Entries that are null or
    // have no key are skipped; null or "" keeps no settings, and malformed text keeps none, with a
    // warning.
    void setMarketing(const platform::Value& marketing);
    const std::vector<Setting>& settings() const { return _settings; }

    // Called once per finished race, after the race counters, the player and the ticket timer
    // are up to date.
    virtual void checkMarketing() {}

    // Whether the header may offer the rewarded video for free hard currency; never on these
    // builds, which have no video provider.
    virtual bool canShowPubNotesReward() const { return false; }

private:
    std::vector<Setting> _settings;
};

} // namespace bramble
