#pragma once

#include <string>
#include <vector>

namespace bramble {

// The attribution service's event tokens. The values are settings of the game's account there.
class AdjustIOList {
public:
    AdjustIOList() = delete;

    struct Milestone {
        int level;
        std::string token;
    };

    // Levels 3, 6, 9, 12 and 15, in that order, each with its token
    // (settings "attribution.level.3" ... "attribution.level.15").
    static std::vector<Milestone> LEVELS();
};

// Callers call it unconditionally: nothing is sent on the web build or a desktop device, nor
// when the build has no attribution extension.
void adjustIOTrackEvent(const std::string& eventToken);

} // namespace bramble
