#include "managers/dialogs/Dialog.hpp"

#include "platform/device/NativeDialogExtension.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <utility>

namespace bramble {

namespace {

std::unique_ptr<Dialog>& instance()
{
    static std::unique_ptr<Dialog> dialog;
    return dialog;
}

} // namespace

Dialog::Dialog(Token)
    : _native(platform::device::NativeExtensions::find<platform::device::NativeDialogExtension>())
{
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
    auto native = platform::device::NativeExtensions::find<platform::device::NativeDialogExtension>();
    return native && native->isSupported();
}

bool Dialog::isInitialized()
{
    return getInstance()._isInitialized;
}

void Dialog::reset()
{
    instance().reset();
}

void Dialog::showInput(const std::string& title, const std::string& prompt, const std::string& button1,
                       OnClose onClose, const std::string& button2, OnCancel onCancel)
{
    if (!_isInitialized || !_native)
        return;
    platform::device::NativeDialogExtension::TextInput input;
    input.theme = THEME;
    input.title = title;
    input.fieldName = FIELD_NAME;
    input.prompt = prompt;
    input.buttons.push_back(button1);
    if (!button2.empty())
        input.buttons.push_back(button2);
    input.cancelable = static_cast<bool>(onCancel);
    _onCloseC = std::move(onClose);
    _onCancelC = std::move(onCancel);
    _showing = true;
    // The instance lives for the run; reset() between tests drops the notice with it.
    Dialog* self = this;
    _native->showTextInput(input, [self](const std::string& index, const std::string& text) {
        if (instance().get() == self)
            self->onClosed(index, text);
    });
}

void Dialog::release()
{
    if (_showing && _native)
        _native->dispose();
    _showing = false;
    _onCloseC = nullptr;
    _onCancelC = nullptr;
}

void Dialog::onClosed(const std::string& index, const std::string& text)
{
    OnClose onClose = std::move(_onCloseC);
    OnCancel onCancel = std::move(_onCancelC);
    release();
    if (index == "0" && onClose)
        onClose(text);
    else if (index == "1" && onCancel)
        onCancel();
}

} // namespace bramble
