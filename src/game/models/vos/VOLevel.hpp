#pragma once

#include "models/vos/VOBase.hpp"

#include <cstdint>
#include <memory>

namespace bramble {

// One player level: the experience from minXP (included) up to maxXP (excluded) and what
// reaching it pays. Built from the levels file; it has no plain form and is never stored.
class VOLevel : public VOBase {
public:
    std::shared_ptr<IVOBase> clone() const override { return cloneLevel(); }
    std::shared_ptr<VOLevel> cloneLevel() const { return std::make_shared<VOLevel>(*this); }

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    std::int32_t rewardSoft() const { return _rewardSoft; }
    void setRewardSoft(std::int32_t reward) { _rewardSoft = reward; }
    std::int32_t rewardHard() const { return _rewardHard; }
    void setRewardHard(std::int32_t reward) { _rewardHard = reward; }
    std::int32_t minXP() const { return _minXP; }
    void setMinXP(std::int32_t xp) { _minXP = xp; }
    std::int32_t maxXP() const { return _maxXP; }
    void setMaxXP(std::int32_t xp) { _maxXP = xp; }

    // Progress through the level, from 0 at minXP to 1 at maxXP and beyond.
    double getPercentXp(std::int32_t xp) const;

private:
    std::int32_t _id = 0;
    std::int32_t _rewardSoft = 0;
    std::int32_t _rewardHard = 0;
    std::int32_t _minXP = 0;
    std::int32_t _maxXP = 0;
};

} // namespace bramble
