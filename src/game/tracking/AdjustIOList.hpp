#pragma once

#include <string>
#include <vector>

namespace bramble {

// The attribution service's event tokens (settings attribution.event.*).
class AdjustIOList {
public:
    AdjustIOList() = delete;

    struct Level {
        int level;
        std::string token;
    };

    // Opening the currency shop from the header.
    static std::string SHOP_IAP();
    // The milestones 3, 6, 9, 12 and 15, in that order.
    static std::vector<Level> LEVELS();
};

} // namespace bramble
