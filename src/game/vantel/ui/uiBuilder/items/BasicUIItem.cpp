/*
 * Reads an item's attributes and texture for the concrete kinds and converts design pixels with
 * the factors set on the builder.
 */
#include "vantel/ui/uiBuilder/items/BasicUIItem.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

#include <cmath>
#include <numbers>

namespace bramble {

void BasicUIItem::applyCommon(platform::display::DisplayObject& object,
                              const platform::xml::XmlNode& item) const
{
    object.setName(item.attribute("name"));
    object.setX(convert(number(item, "x")));
    object.setY(convert(number(item, "y")));
    // Scales and alpha are not converted. Absent ones read 0, not 1, so a layout has to state them
    // for the item to be seen.
    object.setScaleX(number(item, "scaleX"));
    object.setScaleY(number(item, "scaleY"));
    object.setAlpha(number(item, "alpha"));
    object.setRotation(number(item, "rotation") * std::numbers::pi / 180);
}

double BasicUIItem::convert(double value) const
{
    // With a texture factor of 2 and a scale factor of 1.25, 100 becomes 50 and then 40.
    return value / textureFactor() / scaleFactor();
}

double BasicUIItem::convertFont(double size) const
{
    return size / textureFactor() / fontScaleFactor();
}

double BasicUIItem::number(const platform::xml::XmlNode& item, std::string_view attribute)
{
    const double value = item.attributeNumber(attribute);
    // Refuses infinities as well as NaN, so neither reaches a display object.
    if (std::isfinite(value))
        return value;
    Log::w("UIBuilder :: item \"" + item.attribute("name") + "\": " + std::string(attribute) + " = \"" +
           item.attribute(attribute) + "\" is not a number, 0 is used");
    return 0;
}

std::shared_ptr<platform::display::Texture> BasicUIItem::texture(const platform::xml::XmlNode& item) const
{
    const std::string name = item.attribute("texture");
    std::shared_ptr<platform::display::Texture> found = assets() ? assets()->getTexture(name) : nullptr;
    if (!found)
        Log::e("Error :: _parseImages -> texture = " + name);
    return found;
}

} // namespace bramble
