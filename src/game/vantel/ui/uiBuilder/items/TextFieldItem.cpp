/*
 * Builds a text field from the attributes of one layout item: the box first, then the common
 * attributes, then the font settings. Missing or odd alignment falls back to left and top.
 */
#include "vantel/ui/uiBuilder/items/TextFieldItem.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/display/TextAlign.hpp"
#include "platform/display/TextField.hpp"

namespace bramble {

std::shared_ptr<platform::display::DisplayObject> TextFieldItem::getItem()
{
    const platform::xml::XmlNode& item = itemXML();
    auto field = std::make_shared<platform::display::TextField>(convert(number(item, "width")),
                                                                convert(number(item, "height")), "");
    applyCommon(*field);
    field->setFontName(item.attribute("font"));
    // Keeps the low 24 bits, so 0xFF336699 in the file gives 0x336699.
    field->setColor(item.attributeUInt("color") & 0xFFFFFF);
    // A size of 20 in the file enters convertFont as 17.
    field->setFontSize(convertFont(number(item, "size") * kFontSizeRatio));
    field->setBold(item.attribute("bold") == "true");
    const std::string align = item.attribute("align");
    const auto hAlign = platform::display::hAlignFromName(align);
    // An absent align is normal and takes left silently; a warning is written just for text that
    // names no alignment.
    if (!hAlign && !align.empty())
        Log::w("UIBuilder :: text field \"" + item.attribute("name") + "\": align = \"" + align +
               "\" is unknown, left is used");
    field->setHAlign(hAlign.value_or(platform::display::HAlign::Left));
    field->setVAlign(platform::display::VAlign::Top);
    return field;
}

} // namespace bramble
