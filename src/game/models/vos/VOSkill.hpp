/*
 * Holds a skill as a type string and two doubles, stored exactly as given: neither the constructor
 * nor the setters compare min with max. The fields declared here are plain values, so the implicit
 * copy constructor behind cloneSkill() yields an independent skill, and clone() hands out that
 * same copy under the interface type.
 */
#pragma once

#include "models/vos/VOBase.hpp"

#include <memory>
#include <string>

namespace bramble {

// One of an animal's four skills: its base points and the most it can reach.
class VOSkill : public VOBase {
public:
    VOSkill() = default;
    VOSkill(std::string type, double min, double max) : _type(std::move(type)), _min(min), _max(max) {}

    platform::Value getObject() const override;
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return cloneSkill(); }
    std::shared_ptr<VOSkill> cloneSkill() const { return std::make_shared<VOSkill>(*this); }

    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    double min() const { return _min; }
    void setMin(double min) { _min = min; }
    double max() const { return _max; }
    void setMax(double max) { _max = max; }

private:
    std::string _type;
    double _min = 0;
    double _max = 0;
};

} // namespace bramble
