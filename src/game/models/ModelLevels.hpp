#pragma once

#include "models/vos/VOLevel.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace bramble {

// The level table of the levels file: which level an experience total gives and what the
// levels between two ranks pay.
class ModelLevels : public platform::mvc::Actor {
public:
    // Appends one level per levels/level element, in file order; a level starts where the one
    // before it ends.
    void createByXML(const platform::xml::XmlDocument& document);

    const std::vector<VOLevel>& levels() const { return _levels; }

    // The first level whose maxXP is above xp, else the last; none only without levels.
    std::optional<VOLevel> getLevelByXp(std::int32_t xp) const;
    std::optional<VOLevel> getLevelById(std::int32_t id) const;
    // What the levels levelBefore + 1 to levelAfter pay; 0 when levelAfter is not above levelBefore.
    std::int64_t getLevelRewardSoft(std::int32_t levelBefore, std::int32_t levelAfter) const;
    std::int64_t getLevelRewardHard(std::int32_t levelBefore, std::int32_t levelAfter) const;

private:
    template <class Reward>
    std::int64_t sumRewards(std::int32_t levelBefore, std::int32_t levelAfter, Reward reward) const;

    std::vector<VOLevel> _levels;
};

} // namespace bramble
