/*
 * Chains the file's levels into adjoining experience ranges and answers lookups by scanning them
 * in file order. createByXML has to run first: until then the lookups return nothing and both
 * reward sums are 0. The two reward methods share one walk, sumRewards, and differ only in the
 * field they read.
 */
#include "models/ModelLevels.hpp"

#include "fw/tools/loggers/Log.hpp"

#include <set>

namespace bramble {

void ModelLevels::createByXML(const platform::xml::XmlDocument& document)
{
    // A second call goes on from the last level's end instead of from 0. The xp attribute is an
    // upper bound, not a width: 100 then 250 gives 0 to 100 and 100 to 250.
    std::int32_t minXP = _levels.empty() ? 0 : _levels.back().maxXP();
    for (const auto& node : document.root().child("levels").children("level")) {
        VOLevel level;
        level.setId(node.attributeInt("id"));
        level.setMinXP(minXP);
        level.setMaxXP(node.attributeInt("xp"));
        level.setRewardSoft(node.attributeInt("rewardSoft"));
        level.setRewardHard(node.attributeInt("rewardHard"));
        minXP = level.maxXP();
        _levels.push_back(level);
    }
    if (_levels.empty())
        Log::w("ModelLevels :: the levels file holds no level; players stay without one", this);
}

std::optional<VOLevel> ModelLevels::getLevelByXp(std::int32_t xp) const
{
    // The bound is exclusive: with ends at 100 and 250, 99 gives the first level and 100 the
    // second.
    for (const auto& level : _levels)
        if (level.maxXP() > xp)
            return level;
    if (_levels.empty())
        return std::nullopt;
    return _levels.back();
}

std::optional<VOLevel> ModelLevels::getLevelById(std::int32_t id) const
{
    for (const auto& level : _levels)
        if (level.id() == id)
            return level;
    return std::nullopt;
}

template <class Reward>
std::int64_t ModelLevels::sumRewards(std::int32_t levelBefore, std::int32_t levelAfter, Reward reward) const
{
    if (levelAfter <= levelBefore)
        return 0;
    // Walks the table rather than the id range, so a wild id costs nothing; each id pays once.
    std::set<std::int32_t> paid;
    std::int64_t sum = 0;
    for (const auto& level : _levels) {
        const std::int32_t id = level.id();
        // Going from level 2 to 4 pays 3 and 4; the level already held is left out.
        if (id > levelBefore && id <= levelAfter && paid.insert(id).second)
            sum += reward(level);
    }
    return sum;
}

std::int64_t ModelLevels::getLevelRewardSoft(std::int32_t levelBefore, std::int32_t levelAfter) const
{
    return sumRewards(levelBefore, levelAfter, [](const VOLevel& level) { return level.rewardSoft(); });
}

std::int64_t ModelLevels::getLevelRewardHard(std::int32_t levelBefore, std::int32_t levelAfter) const
{
    return sumRewards(levelBefore, levelAfter, [](const VOLevel& level) { return level.rewardHard(); });
}

} // namespace bramble
