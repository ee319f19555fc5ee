/*
 * Collects the child items into one batch, in file order, by dressing a single image as each of
 * them in turn. An item whose texture is not found adds no quad; with none found the batch comes
 * back empty.
 */
#include "vantel/ui/uiBuilder/items/QuadBatchItem.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"

namespace bramble {

std::shared_ptr<platform::display::DisplayObject> QuadBatchItem::getItem()
{
    auto batch = std::make_shared<platform::display::QuadBatch>();
    applyCommon(*batch);

    std::shared_ptr<platform::display::Image> image;
    for (const platform::xml::XmlNode& child : itemXML().children("item")) {
        auto found = texture(child);
        if (!found)
            continue;
        if (!image) {
            image = std::make_shared<platform::display::Image>(std::move(found));
        } else {
            // The new texture's size must replace the last child's before this child's own
            // attributes are applied.
            image->setTexture(std::move(found));
            image->readjustSize();
        }
        applyCommon(*image, child);
        batch->addQuad(*image);
    }
    if (image)
        image->dispose();
    return batch;
}

} // namespace bramble
