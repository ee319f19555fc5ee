#pragma once

#include "vantel/ui/uiBuilder/items/BasicUIItem.hpp"

namespace bramble {

// A batch holding one quad per image item inside it, so a large decor draws in one call. One
// image serves all the children and is dropped at the end; the children of a batch's items
// are not read.
class QuadBatchItem : public BasicUIItem {
public:
    std::shared_ptr<platform::display::DisplayObject> getItem() override;
};

} // namespace bramble
