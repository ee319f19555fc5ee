/*
 * Shows one dialog at a time through a native or in-game service and routes its answer to the
 * caller's callbacks. Each show call takes the slot, which closes the previous dialog, then stores
 * its callbacks and hands the service a closed notice. When the service answers, the notice checks
 * that it still belongs to the current dialog, and onClosed() frees the slot and picks a callback
 * from the button's index. The single instance is made on first use.
 */
#include "managers/dialogs/Dialog.hpp"

#include "platform/device/NativeDialogExtension.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace bramble {

namespace {

using platform::device::NativeDialogExtension;

std::unique_ptr<Dialog>& instance()
{
    static std::unique_ptr<Dialog> dialog;
    return dialog;
}

std::shared_ptr<NativeDialogExtension>& inGameService()
{
    static std::shared_ptr<NativeDialogExtension> inGame;
    return inGame;
}

} // namespace

Dialog::Dialog(Token) : _native(platform::device::NativeExtensions::find<NativeDialogExtension>())
{
    // Support is asked once, here; the static isSupported() asks again on each call.
    _isInitialized = _native && _native->isSupported();
}

Dialog& Dialog::getInstance()
{
    auto& dialog = instance();
    if (!dialog)
        dialog = std::make_unique<Dialog>(Token{});
    return *dialog;
}

bool Dialog::isSupported()
{
    auto native = platform::device::NativeExtensions::find<NativeDialogExtension>();
    return native && native->isSupported();
}

bool Dialog::isInitialized()
{
    return getInstance()._isInitialized;
}

bool Dialog::canShow()
{
    return getInstance().service() != nullptr;
}

void Dialog::setInGame(std::shared_ptr<NativeDialogExtension> inGame)
{
    inGameService() = std::move(inGame);
}

void Dialog::reset()
{
    instance().reset();
}

std::shared_ptr<NativeDialogExtension> Dialog::service() const
{
    return _isInitialized ? _native : inGameService();
}

std::function<void(const std::string&, const std::string&)> Dialog::closedNotice()
{
    // The instance lives for the run; reset() between tests, or a newer dialog, drops the notice.
    Dialog* self = this;
    // The number is copied so that a late answer can be told apart: if dialog 3 answers after
    // dialog 4 was shown, 3 no longer equals _shown and nothing runs.
    const unsigned shown = _shown;
    return [self, shown](const std::string& index, const std::string& text) {
        // The instance is compared first, because self may dangle after reset(). The last test
        // covers hide(), which empties _shownBy without changing the number.
        if (instance().get() == self && self->_shown == shown && self->_shownBy)
            self->onClosed(index, text);
    };
}

std::shared_ptr<NativeDialogExtension> Dialog::takeSlot(bool isInput)
{
    auto shownBy = service();
    // Leaves before release(), so a call that can show nothing does not disturb the current dialog
    // or its callbacks.
    if (!shownBy)
        return nullptr;
    release();
    _isInput = isInput;
    ++_shown;
    return shownBy;
}

void Dialog::show(const std::string& title, const std::string& message, const std::string& button1,
                  Callback callback1, const std::string& button2, Callback callback2)
{
    auto shownBy = takeSlot(false);
    if (!shownBy)
        return;
    // _onCloseC answers index "0" and _onCancelC index "1", so the callbacks swap along with the
    // buttons. For Retry and Cancel the list is Cancel, Retry: "0" runs callback2 and "1" runs
    // callback1.
    std::vector<std::string> buttons;
    if (button2.empty()) {
        buttons.push_back(button1);
        _onCloseC = std::move(callback1);
        _onCancelC = std::move(callback2);
    } else {
        // Retry/Cancel prompts pass Retry first: Cancel is shown first, in first place.
        buttons = {button2, button1};
        _onCloseC = std::move(callback2);
        _onCancelC = std::move(callback1);
    }
    showAlert(std::move(shownBy), title, message, std::move(buttons), static_cast<bool>(_onCancelC));
}

void Dialog::showInput(const std::string& title, const std::string& prompt, const std::string& button1,
                       OnClose onClose, const std::string& button2, OnCancel onCancel)
{
    auto shownBy = takeSlot(true);
    if (!shownBy)
        return;
    NativeDialogExtension::TextInput input;
    input.theme = THEME;
    input.title = title;
    input.fieldName = FIELD_NAME;
    input.prompt = prompt;
    input.buttons.push_back(button1);
    if (!button2.empty())
        input.buttons.push_back(button2);
    // Read before onCancel is moved from below; afterwards its state would be unspecified.
    input.cancelable = static_cast<bool>(onCancel);
    _onCloseInput = std::move(onClose);
    _onCancelC = std::move(onCancel);
    _shownBy = std::move(shownBy);
    _shownBy->showTextInput(input, closedNotice());
}

void Dialog::showChoice(const std::string& title, const std::string& message,
                        const std::vector<std::string>& choices, OnChoice onChoice, const std::string& cancelButton,
                        OnCancel onCancel)
{
    auto shownBy = takeSlot(false);
    if (!shownBy)
        return;
    std::vector<std::string> buttons = choices;
    buttons.push_back(cancelButton);
    _onChoice = std::move(onChoice);
    // The cancel button's index equals this count, which is how onClosed() tells it from a choice.
    _choiceCount = choices.size();
    _onCancelC = std::move(onCancel);
    showAlert(std::move(shownBy), title, message, std::move(buttons), false);
}

void Dialog::showAlert(std::shared_ptr<NativeDialogExtension> shownBy, const std::string& title,
                       const std::string& message, std::vector<std::string> buttons, bool cancelable)
{
    NativeDialogExtension::Alert alert;
    alert.theme = THEME;
    alert.title = title;
    alert.message = message;
    alert.buttons = std::move(buttons);
    alert.cancelable = cancelable;
    // Set before the service is called, since the notice ignores an answer while _shownBy is
    // empty.
    _shownBy = std::move(shownBy);
    _shownBy->showAlert(alert, closedNotice());
}

void Dialog::hide()
{
    release();
}

void Dialog::release()
{
    // The move empties _shownBy before dispose() runs, so a notice sent from inside dispose() is
    // dropped and no callback fires.
    if (auto shownBy = std::move(_shownBy))
        shownBy->dispose();
    _shownBy = nullptr;
    _onCloseC = nullptr;
    _onCloseInput = nullptr;
    _onCancelC = nullptr;
    _onChoice = nullptr;
    _choiceCount = 0;
}

void Dialog::onClosed(const std::string& index, const std::string& text)
{
    // Taken into locals because release() clears the members, and a callback that shows another
    // dialog fills them again.
    Callback onClose = std::move(_onCloseC);
    OnClose onCloseInput = std::move(_onCloseInput);
    Callback onCancel = std::move(_onCancelC);
    OnChoice onChoice = std::move(_onChoice);
    const std::size_t choiceCount = _choiceCount;
    const bool isInput = _isInput;
    release();
    if (onChoice) {
        // Any place but a choice's is the cancel.
        std::size_t place = choiceCount;
        // Only one to three digits are parsed, so stoul can neither throw nor overflow. With 3
        // choices "2" is the last choice, while "3", an empty index or "-1" cancels.
        if (!index.empty() && index.size() < 4 && std::ranges::all_of(index, [](char c) { return c >= '0' && c <= '9'; }))
            place = std::stoul(index);
        if (place < choiceCount)
            onChoice(place);
        else if (onCancel)
            onCancel();
    } else if (index == "0") {
        if (isInput && onCloseInput)
            onCloseInput(text);
        else if (!isInput && onClose)
            onClose();
    } else if (index == "1" && onCancel) {
        // Any other index has closed the dialog but runs no callback.
        onCancel();
    }
}

} // namespace bramble
