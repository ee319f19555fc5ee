#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::device {
class NativeDialogExtension;
}

namespace bramble {

// The platform's native text-input dialog, one at a time, with the callbacks of its two
// buttons. Where the platform has no native dialogs (the desktop and web builds) every call does
// nothing and no callback ever runs.
class Dialog {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr int THEME = 4;
    static constexpr const char* FIELD_NAME = "name";

    using OnClose = std::function<void(const std::string& text)>;
    using OnCancel = std::function<void()>;

    // Only getInstance() has the token.
    explicit Dialog(Token);

    static Dialog& getInstance();
    // Whether the platform offers native dialogs.
    static bool isSupported();
    // True once the instance was made on a platform with native dialogs.
    static bool isInitialized();

    // `onClose` gets the field's text for the first button; `onCancel` runs for the second.
    // Without `onCancel` the dialog cannot be dismissed without a button.
    void showInput(const std::string& title, const std::string& prompt, const std::string& button1 = "OK",
                   OnClose onClose = {}, const std::string& button2 = "", OnCancel onCancel = {});

    // Forgets the instance (tests).
    static void reset();

private:
    // The dialog is released before any callback runs, so a callback may show the next one.
    void onClosed(const std::string& index, const std::string& text);
    void release();

    std::shared_ptr<platform::device::NativeDialogExtension> _native;
    bool _isInitialized = false;
    bool _showing = false;
    OnClose _onCloseC;
    OnCancel _onCancelC;
};

} // namespace bramble
