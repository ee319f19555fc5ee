/*
 * Makes a sprite that carries just the attributes applyCommon sets and adds no children itself.
 */
#include "vantel/ui/uiBuilder/items/SpriteItem.hpp"

#include "platform/display/Sprite.hpp"

namespace bramble {

std::shared_ptr<platform::display::DisplayObject> SpriteItem::getItem()
{
    auto sprite = std::make_shared<platform::display::Sprite>();
    applyCommon(*sprite);
    return sprite;
}

} // namespace bramble
