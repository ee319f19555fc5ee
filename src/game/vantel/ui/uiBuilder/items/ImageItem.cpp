/*
 * Builds an image from the item's texture and places it, or returns null when the texture is not
 * found.
 */
#include "vantel/ui/uiBuilder/items/ImageItem.hpp"

#include "platform/display/Image.hpp"

namespace bramble {

std::shared_ptr<platform::display::DisplayObject> ImageItem::getItem()
{
    auto found = texture(itemXML());
    if (!found)
        return nullptr;
    auto image = std::make_shared<platform::display::Image>(std::move(found));
    applyCommon(*image);
    return image;
}

} // namespace bramble
