#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::device {
class NativeDialogExtension;
}

namespace bramble {

// The platform's native alert and text-input dialog, one at a time, with the callbacks of its
// two buttons. Where the platform has no native dialogs (the desktop and web builds) the game's
// own in-game dialog, when one is set, stands in behind the same calls so that a step waiting for
// an answer always gets one; with neither, every call does nothing and no callback runs.
class Dialog {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr int THEME = 4;
    static constexpr const char* FIELD_NAME = "name";

    using Callback = std::function<void()>;
    using OnClose = std::function<void(const std::string& text)>;
    using OnCancel = Callback;
    using OnChoice = std::function<void(std::size_t place)>;

    // Only getInstance() has the token.
    explicit Dialog(Token);

    static Dialog& getInstance();
    // Whether the platform offers native dialogs.
    static bool isSupported();
    // True once the instance was made on a platform with native dialogs.
    static bool isInitialized();
    // Whether a dialog shown now would be seen: a native one, or the in-game stand-in.
    static bool canShow();
    // The in-game stand-in used where native dialogs are missing (null: none).
    static void setInGame(std::shared_ptr<platform::device::NativeDialogExtension> inGame);

    // An alert with one or two buttons; `callback1` belongs to `button1`, `callback2` to
    // `button2`. With two buttons `button2` is shown first. Cancelable exactly when the second
    // place has a callback.
    void show(const std::string& title, const std::string& message, const std::string& button1 = "OK",
              Callback callback1 = {}, const std::string& button2 = "", Callback callback2 = {});
    // `onClose` gets the field's text for the first button; `onCancel` runs for the second.
    // Without `onCancel` the dialog cannot be dismissed without a button.
    void showInput(const std::string& title, const std::string& prompt, const std::string& button1 = "OK",
                   OnClose onClose = {}, const std::string& button2 = "", OnCancel onCancel = {});
    // An alert with a button per choice in the order given, then the cancel button, which is the
    // only way out: `onChoice` gets the place of the pressed choice, `onCancel` runs for cancel.
    void showChoice(const std::string& title, const std::string& message, const std::vector<std::string>& choices,
                    OnChoice onChoice, const std::string& cancelButton, OnCancel onCancel);
    // Closes the dialog shown without running a callback.
    void hide();

    // Forgets the instance (tests).
    static void reset();

private:
    // The service that shows the dialogs now: the native one, else the in-game one, else none.
    std::shared_ptr<platform::device::NativeDialogExtension> service() const;
    // Shows the alert on the slot taken, whose callbacks are set.
    void showAlert(std::shared_ptr<platform::device::NativeDialogExtension> shownBy, const std::string& title,
                   const std::string& message, std::vector<std::string> buttons, bool cancelable);
    // Frees the slot for a new dialog and returns its service; null where none can show one.
    std::shared_ptr<platform::device::NativeDialogExtension> takeSlot(bool isInput);
    // The dialog is released before any callback runs, so a callback may show the next one.
    void onClosed(const std::string& index, const std::string& text);
    void release();
    // The closed notice of the dialog shown now; a stale one (reset, replaced) is dropped.
    std::function<void(const std::string&, const std::string&)> closedNotice();

    std::shared_ptr<platform::device::NativeDialogExtension> _native;
    // Who shows the current dialog, so hide() and release() close it there.
    std::shared_ptr<platform::device::NativeDialogExtension> _shownBy;
    bool _isInitialized = false;
    bool _isInput = false;
    unsigned _shown = 0;
    Callback _onCloseC;
    OnClose _onCloseInput;
    Callback _onCancelC;
    OnChoice _onChoice;
    std::size_t _choiceCount = 0;
};

} // namespace bramble
