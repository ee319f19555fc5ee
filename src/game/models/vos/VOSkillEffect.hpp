#pragma once

#include "models/vos/VOBase.hpp"

#include <memory>
#include <string>

namespace bramble {

// One raise an item gives to a skill: a fraction of the skill's maximum (0.05 for five per cent).
class VOSkillEffect : public VOBase {
public:
    VOSkillEffect() = default;
    VOSkillEffect(std::string type, double percentage) : _type(std::move(type)), _percentage(percentage) {}

    platform::Value getObject() const override;
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return cloneSkillEffect(); }
    std::shared_ptr<VOSkillEffect> cloneSkillEffect() const { return std::make_shared<VOSkillEffect>(*this); }

    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    double percentage() const { return _percentage; }
    void setPercentage(double percentage) { _percentage = percentage; }

private:
    std::string _type;
    double _percentage = 0;
};

} // namespace bramble
