#pragma once

#include "models/vos/VOBase.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

// One kind of decor element of one scenery tier: which layer shows it, by which layout it is
// drawn and how many copies the layer keeps ready.
class VORaceElement : public VOBase {
public:
    std::shared_ptr<IVOBase> clone() const override { return cloneAsRaceElement(); }
    std::shared_ptr<VORaceElement> cloneAsRaceElement() const
    {
        return std::make_shared<VORaceElement>(*this);
    }

    // Elements of equal depth on one layer are not placed overlapping.
    std::int32_t depth() const { return _depth; }
    void setDepth(std::int32_t depth) { _depth = depth; }
    const std::string& layer() const { return _layer; }
    void setLayer(std::string layer) { _layer = std::move(layer); }
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    const std::string& uiBuilderName() const { return _uiBuilderName; }
    void setUiBuilderName(std::string name) { _uiBuilderName = std::move(name); }
    std::int32_t max() const { return _max; }
    void setMax(std::int32_t max) { _max = max; }
    // "bronze", "silver", "gold", or "commun" for every tier.
    const std::string& raceType() const { return _raceType; }
    void setRaceType(std::string type) { _raceType = std::move(type); }

private:
    std::int32_t _depth = 0;
    std::string _layer;
    std::string _type;
    std::string _uiBuilderName;
    std::int32_t _max = 0;
    std::string _raceType;
};

} // namespace bramble
