/*
 * Fills the delivered-animal pop-up through its shared base, and on a button press closes it and
 * sends CLICK with the animal.
 */
#include "views/components/ViewEndDeliveryAnimal.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryAnimal.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

using platform::text::Translations;

ViewEndDeliveryAnimal::ViewEndDeliveryAnimal()
    : EndDeliveryPopup(Translations::translate(TextKeys::END_DELIVERY_ANIMAL_POPUP_TITLE), LAYOUT)
{
}

void ViewEndDeliveryAnimal::update(std::shared_ptr<IDataBuilder> record)
{
    EndDeliveryPopup::update(record);
    // A record of another type, or none, casts to null; fill() then gets a null animal rather than
    // the previous one.
    _record = std::dynamic_pointer_cast<DataBuilderEndDeliveryAnimal>(record);
    if (!_record || !_record->vo)
        Log::w("Warning : ViewEndDeliveryAnimal -> no delivered animal; the names stay empty", this);
    fill(_record ? _record->vo.get() : nullptr, TextKeys::END_DELIVERY_ANIMAL_POPUP_DESCRIPTION,
         TextKeys::END_DELIVERY_ANIMAL_POPUP_EQUIP_TEXT, TextKeys::END_DELIVERY_ANIMAL_POPUP_EQUIP_BUTTON);
}

void ViewEndDeliveryAnimal::onButton()
{
    close();
    dispatchSignal(CLICK, _record ? _record->vo : nullptr);
}

void ViewEndDeliveryAnimal::remove()
{
    // Once the view is destroyed, a further call releases nothing again.
    if (destroyed())
        return;
    _record.reset();
    EndDeliveryPopup::remove();
}

} // namespace bramble
