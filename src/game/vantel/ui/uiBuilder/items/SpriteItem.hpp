#pragma once

#include "vantel/ui/uiBuilder/items/BasicUIItem.hpp"

namespace bramble {

// An empty sprite; the builder fills it with the item's own items.
class SpriteItem : public BasicUIItem {
public:
    std::shared_ptr<platform::display::DisplayObject> getItem() override;
};

} // namespace bramble
