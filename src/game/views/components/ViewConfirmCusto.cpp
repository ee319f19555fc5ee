/*
 * Shows the price and picture of a changed animal and passes the new look on when the player
 * agrees. registerView() finds the button, update() prices the look from the record, fills the
 * texts and places the picture, and a press signals the new animal. The record is kept between
 * these steps, because the press reads the animal from it. Missing layout parts or data are logged
 * and that step is left out, so the rest still shows.
 */
#include "views/components/ViewConfirmCusto.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/CustoLook.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Translations.hpp"

#include <string>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewConfirmCusto::ViewConfirmCusto()
    : PopupView(Translations::translate(TextKeys::CONFIRM_CUSTO_TITLE), LAYOUT)
{
}

ViewConfirmCusto::~ViewConfirmCusto() = default;

void ViewConfirmCusto::registerView()
{
    PopupView::registerView();
    // Without this part _button stays null, which update() checks before it flattens the button.
    auto part = resolveUI("sButton");
    if (!part) {
        Log::w("Warning : ViewConfirmCusto -> the layout has no \"sButton\"", this);
        return;
    }
    _button = std::make_shared<UIButton>(part);
    _buttonClicked = _button->listen(UIButton::CLICKED, [this](platform::Event&) { onConfirm(); });
}

void ViewConfirmCusto::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    _record = std::dynamic_pointer_cast<DataBuilderConfirmCusto>(record);
    // A price is a comparison, so both the stored animal and the new one are needed; lacking
    // either, the pop-up shows 0. The name below needs only the new one.
    const bool priced = _record && _record->animal && _record->oldAnimal;
    if (!priced)
        Log::w("Warning : ViewConfirmCusto -> no new look or no stored animal to price it against", this);
    _price = priced ? CustoLook::price(*_record->oldAnimal, *_record->animal) : 0;
    setFieldText("sButton.txtPrice", std::to_string(_price));
    setFieldText("txtDesc", Translations::translate(TextKeys::CONFIRM_CUSTO_EXPLANATION));
    setFieldText("txtButton", Translations::translate(TextKeys::CONFIRM_CUSTO_VALID));
    setFieldText("sPicture.text", _record && _record->animal ? _record->animal->name() : std::string());
    showPicture();
    // The price is part of the flattened button, so it is drawn once it is set.
    if (_button && !_flattened) {
        _button->flatAndCenter();
        _flattened = true;
    }
}

void ViewConfirmCusto::showPicture()
{
    // The picture is placed once. A later update() changes the texts but keeps the figure already
    // shown.
    if (_picture || !_record)
        return;
    auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(resolveUI("sPicture.sSheep"));
    if (!holder) {
        Log::w("Warning : ViewConfirmCusto -> the layout has no \"sPicture.sSheep\"", this);
        return;
    }
    if (!_record->copy) {
        Log::w("Warning : ViewConfirmCusto -> no picture of the new look", this);
        return;
    }
    _picture = _record->copy;
    // Its lowest point, the ground shadow, stands on the spot, centred.
    _picture->setScaleX(1);
    // The scale goes back to 1 first so that the width and height read next are the picture's own,
    // as pivots are in unscaled units. A picture of 200 by 300 gets its pivot at 100, 300, the
    // middle of its bottom edge.
    _picture->setScaleY(1);
    _picture->setPivotX(_picture->width() / 2);
    _picture->setPivotY(_picture->height());
    const display::Point size = ViewEndDeliveryItem::fitItem(
        _picture->width(), _picture->height(), convertXHD(PICTURE_MAX_WIDTH), convertXHD(PICTURE_MAX_HEIGHT));
    // Resizing works around the pivot, so the foot of the figure stays on the holder's origin at
    // whatever size fitItem() gives.
    _picture->setWidth(size.x);
    _picture->setHeight(size.y);
    holder->addChild(_picture);
}

void ViewConfirmCusto::onConfirm()
{
    if (!_record || !_record->animal) {
        Log::w("Warning : ViewConfirmCusto -> no new look to confirm", this);
        return;
    }
    // Only the animal is sent; the price shown here is not part of the signal.
    dispatchSignal(CONFIRM, _record->animal);
}

void ViewConfirmCusto::remove()
{
    if (destroyed())
        return;
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
    // The listener is dropped before the button it listens to. The picture is shared with the
    // record, so it is taken out of the layout and released here, not destroyed, before the base
    // clears the rest.
    _buttonClicked.reset();
    UtilsDisplay::destroy(_button);
    if (_picture)
        _picture->removeFromParent();
    _picture.reset();
    _record.reset();
    PopupView::remove();
}

} // namespace bramble
