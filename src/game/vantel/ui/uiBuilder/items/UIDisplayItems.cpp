/*
 * Maps the type text of a layout item to a plain function that makes a fresh builder for it. The
 * match is exact and case-sensitive, so "image" gives null, and the caller must test the result
 * before calling it.
 */
#include "vantel/ui/uiBuilder/items/UIDisplayItems.hpp"

#include "vantel/ui/uiBuilder/items/ImageItem.hpp"
#include "vantel/ui/uiBuilder/items/QuadBatchItem.hpp"
#include "vantel/ui/uiBuilder/items/SpriteItem.hpp"
#include "vantel/ui/uiBuilder/items/TextFieldItem.hpp"

namespace bramble {

namespace {

template <class T> std::unique_ptr<IUIItem> make()
{
    return std::make_unique<T>();
}

} // namespace

UIDisplayItems::Factory UIDisplayItems::getItemClass(std::string_view type)
{
    if (type == "Image")
        return &make<ImageItem>;
    if (type == "TextField")
        return &make<TextFieldItem>;
    if (type == "Sprite")
        return &make<SpriteItem>;
    if (type == "QuadBatch")
        return &make<QuadBatchItem>;
    return nullptr;
}

} // namespace bramble
