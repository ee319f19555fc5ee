#pragma once

#include "models/vos/VOSponsor.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>

namespace bramble {

// A sponsor's billboard passing during a race, built from the layout of the sponsor's world and
// skin; it scrolls in whole pixels at its own fraction of the base speed.
class UISponsor : public BasicUI {
public:
    static constexpr const char* TEXT_PATH = "sSponsor.sText";
    static constexpr const char* TEXT_FIELD = "sSponsor.sText.text";
    static constexpr const char* NAME_MARK = "%sheepname";

    UISponsor(std::shared_ptr<platform::display::DisplayObject> content, std::shared_ptr<VOSponsor> sponsor,
              double factor);

    // "sponsor<world>_<skinId>".
    static std::string layoutName(const VOSponsor& sponsor);

    void translate(double speed);
    // Writes the sponsor's text with the animal's name in it; a layout without the text shows none.
    void setSheepName(const std::string& name);

    const std::shared_ptr<VOSponsor>& sponsor() const { return _sponsor; }
    double factor() const { return _factor; }

    std::string_view packageName() const override { return "views.components.race"; }

private:
    std::shared_ptr<VOSponsor> _sponsor;
    double _factor;
};

} // namespace bramble
