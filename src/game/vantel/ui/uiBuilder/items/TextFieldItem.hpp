#pragma once

#include "vantel/ui/uiBuilder/items/BasicUIItem.hpp"

namespace bramble {

// An empty text field of the item's box, font, colour, size, weight and alignment; its owner
// sets the text (translations).
class TextFieldItem : public BasicUIItem {
public:
    // Sizes in the file are design pixels of a font that draws larger than ours.
    static constexpr double kFontSizeRatio = 0.85;

    std::shared_ptr<platform::display::DisplayObject> getItem() override;
};

} // namespace bramble
