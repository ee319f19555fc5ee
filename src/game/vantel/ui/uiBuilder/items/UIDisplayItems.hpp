#pragma once

#include "vantel/ui/uiBuilder/items/IUIItem.hpp"

#include <memory>
#include <string_view>

namespace bramble {

// The item builder for each type text of the layouts file.
class UIDisplayItems {
public:
    using Factory = std::unique_ptr<IUIItem> (*)();

    UIDisplayItems() = delete;

    // "Image", "TextField", "Sprite" or "QuadBatch"; null for any other text.
    static Factory getItemClass(std::string_view type);
};

} // namespace bramble
