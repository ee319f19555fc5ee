/*
 * Shows the delivered-item pop-up: the base fills in the texts, and showItem() adds the item's
 * picture, scaled into its box and tilted. The picture is built from the record that update()
 * stores, so that cast comes first. A press closes the pop-up and then sends CLICK without a
 * payload.
 */
#include "views/components/ViewEndDeliveryItem.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Translations.hpp"

#include <string>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewEndDeliveryItem::ViewEndDeliveryItem()
    : EndDeliveryPopup(Translations::translate(TextKeys::END_DELIVERY_ITEM_POPUP_TITLE), LAYOUT)
{
}

void ViewEndDeliveryItem::update(std::shared_ptr<IDataBuilder> record)
{
    EndDeliveryPopup::update(record);
    _record = std::dynamic_pointer_cast<DataBuilderEndDeliveryItem>(record);
    if (!_record || !_record->vo)
        Log::w("Warning : ViewEndDeliveryItem -> no delivered item; the pop-up shows no picture", this);
    // The texts take the record's animal while the picture takes its item, so either can be
    // missing without stopping the other.
    fill(_record ? _record->animal.get() : nullptr, TextKeys::END_DELIVERY_ITEM_POPUP_DESCRIPTION,
         TextKeys::END_DELIVERY_ITEM_POPUP_EQUIP_TEXT, TextKeys::END_DELIVERY_ITEM_POPUP_EQUIP_BUTTON);
    showItem();
}

void ViewEndDeliveryItem::showItem()
{
    if (_itemImage || !_record || !_record->vo)
        return;
    const auto& item = *_record->vo;
    // The type and skin id joined: type "hat" with skin 3 looks up "hat3".
    const std::string bone = item.type() + std::to_string(item.skinId());
    _itemImage = AssetsItems::getItemImage(item.groupItem(), bone);
    auto holder = contentHolder() ? contentHolder()->contentAsContainer() : nullptr;
    if (!_itemImage || !holder) {
        Log::w("Warning : ViewEndDeliveryItem -> no picture \"" + bone + "\" in the items of \"" +
                   item.groupItem() + "\"",
               this);
        // Dropped so that the guard at the top lets a later update try again.
        _itemImage.reset();
        return;
    }
    // The bone's texture alone: the pack's placing of it does not apply here.
    _itemImage->setRotation(0);
    _itemImage->setScaleX(1);
    _itemImage->setScaleY(1);
    // Turned about its own middle, which sits on the spot.
    const double width = _itemImage->width();
    const double height = _itemImage->height();
    _itemImage->setPivotX(width / 2);
    _itemImage->setPivotY(height / 2);
    const display::Point size =
        fitItem(width, height, convertXHD(ITEM_MAX_WIDTH), convertXHD(ITEM_MAX_HEIGHT));
    // Sized while still upright, so the box limits the picture's own sides and not its tilted
    // outline.
    _itemImage->setWidth(size.x);
    _itemImage->setHeight(size.y);
    _itemImage->setRotation(ITEM_ROTATION);
    _itemImage->setX(convertXHD(ITEM_X));
    _itemImage->setY(convertXHD(ITEM_Y));
    holder->addChild(_itemImage);
}

// Only shrinks. With a box of 500 by 300, a 1000 by 900 picture first becomes 500 by 450, then
// about 333 by 300; one of 200 by 100 stays as it is.
display::Point ViewEndDeliveryItem::fitItem(double width, double height, double maxWidth, double maxHeight)
{
    if (width > maxWidth && width > 0) {
        height *= maxWidth / width;
        width = maxWidth;
    }
    if (height > maxHeight && height > 0) {
        width *= maxHeight / height;
        height = maxHeight;
    }
    return {width, height};
}

void ViewEndDeliveryItem::onButton()
{
    close();
    dispatchSignal(CLICK);
}

void ViewEndDeliveryItem::close()
{
    // The exit slide moves one static display.
    flatten();
    EndDeliveryPopup::close();
}

void ViewEndDeliveryItem::remove()
{
    if (destroyed())
        return;
    // Undoes the flatten() of close() before the picture leaves the display tree.
    unflatten();
    if (_itemImage)
        _itemImage->removeFromParent();
    _itemImage.reset();
    _record.reset();
    EndDeliveryPopup::remove();
}

} // namespace bramble
