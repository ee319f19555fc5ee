/*
 * Fills a pop-up from a dialog record, as a message or a typed text field above its buttons, and
 * reports the player's choice. Button clicks and the close button both end in answer(), which lets
 * the first one through, closes the pop-up and runs the record's callback after a delay. _answered
 * marks that point, after which keys and focus requests are ignored too. The typed text is kept
 * apart from the field that displays it.
 */
#include "views/components/ViewDialog.hpp"

#include "consts/FocusButtonList.hpp"
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

std::size_t charCount(const std::string& text)
{
    // Counts characters rather than bytes, so accented letters do not use up the input limit
    // faster.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += platform::utf8Step(bytes, text.size(), i).length)
        ++count;
    return count;
}

void eraseLastChar(std::string& text)
{
    // UTF-8 continuation bytes have the top bits 10. For "é", stored as C3 A9, the loop removes A9
    // and the step after it removes the lead byte C3.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

ViewDialog::ViewDialog() : PopupView("", LAYOUT) {}

ViewDialog::~ViewDialog() = default;

void ViewDialog::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto dialog = std::dynamic_pointer_cast<DataBuilderDialog>(record);
    if (!dialog) {
        Log::w("Warning : ViewDialog -> no dialog record; the pop-up stays empty", this);
        return;
    }
    // The first dialog record stays for the life of the pop-up. Filling it again would add a
    // second set of buttons over the first.
    if (_record)
        return;
    _record = std::move(dialog);
    setTitle(_record->title);
    if (btnClose())
        btnClose()->setVisible(_record->cancelable);

    if (_record->input) {
        _input = std::dynamic_pointer_cast<display::TextField>(resolveUI(INPUT_FIELD));
        if (!_input)
            Log::w("Warning : ViewDialog -> the layout has no \"input\" field", this);
        setFieldText(MESSAGE_FIELD, "");
        showText();
        display::Stage* target = stage() ? stage() : display::Stage::current();
        if (target)
            _keyListening = target->listen(display::KeyboardEvent::KEY_DOWN, [this](platform::Event& event) {
                if (auto* key = dynamic_cast<display::KeyboardEvent*>(&event))
                    onKeyDown(*key);
            });
        else
            Log::w("Warning : ViewDialog -> no stage to hear the keyboard on", this);
    } else {
        setFieldText(MESSAGE_FIELD, _record->message);
        if (auto field = std::dynamic_pointer_cast<display::TextField>(resolveUI(INPUT_FIELD)))
            field->setText("");
    }

    // Side by side in the order given, centred under the text; more than a row's worth fill rows
    // of three from the top, the last row at the bottom.
    std::size_t count = _record->buttons.size();
    if (count > MAX_BUTTONS) {
        Log::w("Warning : ViewDialog -> " + std::to_string(count) + " buttons; the first " +
                   std::to_string(MAX_BUTTONS) + " are shown",
               this);
        count = MAX_BUTTONS;
    }
    // Four buttons give (4 + 3 - 1) / 3 = 2 rows. With no buttons perRow is 0, but the loop that
    // divides by it does not run.
    const std::size_t rows = count <= 2 ? 1 : (count + ROW_BUTTONS - 1) / ROW_BUTTONS;
    const std::size_t perRow = rows == 1 ? count : ROW_BUTTONS;
    for (std::size_t i = 0; i < count; ++i) {
        auto button = std::make_shared<UIBigButton>(i == _record->primary ? UIBigButton::BTN_GREEN : UIBigButton::BTN_BLUE,
                                                    _record->buttons[i]);
        const std::size_t row = i / perRow;
        const std::size_t inRow = std::min(perRow, count - row * perRow);
        const std::size_t column = i % perRow;
        // Each row is split into equal cells with a button at the centre of each: two buttons sit
        // at 1/4 and 3/4 of the width. The fourth of four is alone in its row, so inRow is 1 and
        // it lands at 1/2.
        button->setX(backgroundW() * static_cast<double>(2 * column + 1) / static_cast<double>(2 * inRow));
        const double rowsBelow = static_cast<double>(rows - 1 - row);
        button->setY(backgroundH() - button->height() / 2 - convertXHD(BUTTON_BOTTOM) -
                     rowsBelow * (button->height() + convertXHD(ROW_GAP)));
        addChild(button->content());
        const std::string index = std::to_string(i);
        _buttonClicked.push_back(
            button->listen(UIButton::CLICKED, [this, index](platform::Event&) { answer(index); }));
        _buttons.push_back(std::move(button));
    }
}

void ViewDialog::showText()
{
    if (!_input)
        return;
    // The prompt is only displayed, at half opacity, and does not enter _text, so an untouched
    // field answers with an empty string.
    _input->setText(_text.empty() ? _record->prompt : _text);
    _input->setAlpha(_text.empty() ? 0.5 : 1);
}

void ViewDialog::onKeyDown(display::KeyboardEvent& event)
{
    if (_answered)
        return;
    if (event.keyCode() == display::KeyboardEvent::BACKSPACE) {
        eraseLastChar(_text);
    } else if (event.charCode() >= 0x20 && event.charCode() != 0x7F) {
        if (charCount(_text) >= MAX_INPUT_LENGTH)
            return;
        platform::utf8Append(_text, event.charCode());
    } else {
        return;
    }
    showText();
}

void ViewDialog::answer(const std::string& index)
{
    if (_answered)
        return;
    // Set before closing, so a second click during the slide cannot answer again.
    _answered = true;
    _keyListening.reset();
    // The callback and the text are copied out first, because remove() drops the record.
    auto answer = _record ? _record->answer : nullptr;
    const std::string text = _text;
    // The base version is named on purpose: a plain close() would lead back here, find _answered
    // set and return without closing.
    PopupView::close();
    if (!answer)
        return;
    // Outlives the pop-up: it is gone by the time the answer runs.
    addDelayVantel(std::make_shared<display::DelayedCall>(
        [answer = std::move(answer), index, text] { answer(index, text); }, ANSWER_DELAY));
}

void ViewDialog::close()
{
    // Dismissing gives the same index as pressing the second button, so a callback cannot tell the
    // two apart by it.
    answer(CLOSE_INDEX);
}

std::shared_ptr<IFocusButton> ViewDialog::getFocusButton(const std::string& buttonId)
{
    if (_answered)
        return nullptr;
    // In the order shown.
    static constexpr std::array<const char*, MAX_BUTTONS> ids{
        FocusButtonList::DIALOG_BUTTON_1, FocusButtonList::DIALOG_BUTTON_2, FocusButtonList::DIALOG_BUTTON_3,
        FocusButtonList::DIALOG_BUTTON_4, FocusButtonList::DIALOG_BUTTON_5, FocusButtonList::DIALOG_BUTTON_6};
    // The ids pair with the buttons by position; an id beyond the buttons shown gives null.
    for (std::size_t i = 0; i < _buttons.size() && i < ids.size(); ++i)
        if (buttonId == ids[i])
            return _buttons[i];
    return nullptr;
}

void ViewDialog::remove()
{
    if (destroyed())
        return;
    _keyListening.reset();
    // The click handles go before their buttons are destroyed. An answer already waiting still
    // runs, as it holds its own copies.
    _buttonClicked.clear();
    for (auto& button : _buttons)
        UtilsDisplay::destroy(button);
    _buttons.clear();
    _input.reset();
    _record.reset();
    PopupView::remove();
}

} // namespace bramble
