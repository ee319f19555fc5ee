#pragma once

#include "vantel/ui/uiBuilder/items/BasicUIItem.hpp"

namespace bramble {

// An image of the item's texture at the texture's natural size.
class ImageItem : public BasicUIItem {
public:
    std::shared_ptr<platform::display::DisplayObject> getItem() override;
};

} // namespace bramble
