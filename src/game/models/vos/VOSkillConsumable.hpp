#pragma once

#include "models/vos/VOConsumable.hpp"
#include "models/vos/VOSkillEffect.hpp"

#include <memory>
#include <vector>

namespace bramble {

// A consumable that boosts skills while it lasts.
class VOSkillConsumable : public VOConsumable {
public:
    // The consumable's keys plus "skillsEffect", the list of the effects' plain forms.
    platform::Value getObject() const override;
    // "skillsEffect" is taken as a list, or as the JSON text of one (a database column).
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return cloneSkillConsumable(); }
    std::shared_ptr<VOSkillConsumable> cloneSkillConsumable() const
    {
        return std::make_shared<VOSkillConsumable>(*this);
    }

    const std::vector<VOSkillEffect>& skillsEffect() const { return _skillsEffect; }
    void setSkillsEffect(std::vector<VOSkillEffect> effects) { _skillsEffect = std::move(effects); }

private:
    std::vector<VOSkillEffect> _skillsEffect;
};

} // namespace bramble
