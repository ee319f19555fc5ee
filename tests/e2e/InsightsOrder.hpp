#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace e2e {

// Ranges of analytics event ids [low, high) that must arrive, each after the one before.
using InsightsOrder = std::vector<std::pair<int, int>>;

// A new player's first start, to the intro's play.
inline const InsightsOrder kFirstStartInsights = {
    {20015, 20016},   // loading starts
    {10000, 10001},   // connection
    {20000, 20001},   // a new player
    {20020, 20021},   // loading finished
    {150005, 150006}, // intro: play
};

// The low end of the first range not found in order among the arrived ids, or -1.
inline int firstOutOfOrder(const std::vector<int>& ids, const InsightsOrder& order)
{
    std::size_t from = 0;
    for (const auto& [low, high] : order) {
        while (from < ids.size() && !(ids[from] >= low && ids[from] < high))
            ++from;
        if (from == ids.size())
            return low;
        ++from;
    }
    return -1;
}

} // namespace e2e
