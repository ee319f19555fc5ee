/*
 * Fills a pop-up from a warning record and, after it closes, runs one of the record's two
 * callbacks. The green button leads to callback1, any other call of close() to callback2. Both go
 * through a delayed call that holds its own copy of the action, so dropping the record in remove()
 * does not cancel it.
 */
#include "views/components/ViewWarning.hpp"

#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewWarning::ViewWarning() : PopupView("", LAYOUT) {}

ViewWarning::~ViewWarning() = default;

void ViewWarning::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto warning = std::dynamic_pointer_cast<DataBuilderWarning>(record);
    if (!warning) {
        Log::w("Warning : ViewWarning -> no warning record; the pop-up stays empty", this);
        return;
    }
    _record = std::move(warning);

    // Senders pass translated texts, which come back unchanged; a key is translated.
    setTitle(Translations::translate(_record->title));
    if (auto field = std::dynamic_pointer_cast<display::TextField>(resolveUI(MESSAGE_FIELD)))
        field->setText(Translations::translate(_record->message));
    else
        Log::w("Warning : ViewWarning -> the layout has no \"text\" field", this);

    // One button at most: a later update replaces the texts and the record, and the click reads
    // its callback from the record held at that moment.
    if (_record->button1.empty() || _button)
        return;
    _button = std::make_shared<UIBigButton>(UIBigButton::BTN_GREEN, _record->button1);
    _button->setX(backgroundW() / 2);
    _button->setY(backgroundH() - _button->height() / 2 - convertXHD(BUTTON_BOTTOM));
    addChild(_button->content());
    _buttonClicked = _button->listen(UIButton::CLICKED, [this](platform::Event&) { onButton(); });
}

void ViewWarning::runLater(std::function<void()> action)
{
    // Calling an empty function would throw, so a record without this callback schedules nothing.
    if (!action)
        return;
    addDelayVantel(std::make_shared<display::DelayedCall>(std::move(action), CALLBACK_DELAY));
}

void ViewWarning::onButton()
{
    // The qualified call skips this class's close(), which would schedule callback2 as well.
    PopupView::close();
    runLater(_record ? _record->callback1 : nullptr);
}

void ViewWarning::close()
{
    PopupView::close();
    runLater(_record ? _record->callback2 : nullptr);
}

void ViewWarning::remove()
{
    if (destroyed())
        return;
    // The listener captures this view, so it goes before the button it listens to.
    _buttonClicked.reset();
    UtilsDisplay::destroy(_button);
    _record.reset();
    PopupView::remove();
}

} // namespace bramble
