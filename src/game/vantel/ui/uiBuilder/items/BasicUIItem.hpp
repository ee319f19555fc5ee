#pragma once

#include "vantel/ui/uiBuilder/items/AbstractUIItem.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class Texture;
}

namespace bramble {

// What every kind of item shares: its name, place, scale, opacity and angle, and the two
// conversions from design pixels to stage pixels.
class BasicUIItem : public AbstractUIItem {
public:
    // name, x and y converted, scaleX, scaleY and alpha as read, rotation from degrees.
    void applyCommon(platform::display::DisplayObject& object, const platform::xml::XmlNode& item) const;
    void applyCommon(platform::display::DisplayObject& object) const { applyCommon(object, itemXML()); }

    // A design length: v / texture factor / scale factor.
    double convert(double value) const;
    // A font size: s / texture factor / font scale factor.
    double convertFont(double size) const;

protected:
    // The attribute as a number; absent reads 0, and so does a text that is no number, with a
    // warning.
    static double number(const platform::xml::XmlNode& item, std::string_view attribute);
    // The texture of the item's `texture` name, or null with the error in the log.
    std::shared_ptr<platform::display::Texture> texture(const platform::xml::XmlNode& item) const;
};

} // namespace bramble
