#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/device/NativeExtension.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform::device {

// The platform's native dialogs. None on the desktop and in the web build; a test installs a
// fake that answers as a player would.
class NativeDialogExtension : public NativeExtension {
public:
    // Found under the application's name: <name>.dialog.
    static std::string name() { return AppIdentity::extensionName("dialog"); }

    struct Alert {
        int theme = 0;
        std::string title;
        std::string message;
        // In the order shown.
        std::vector<std::string> buttons;
        // Whether the player may dismiss it without a button.
        bool cancelable = false;
    };
    struct TextInput {
        int theme = 0;
        std::string title;
        // The one editable field: its name and its empty-state hint.
        std::string fieldName;
        std::string prompt;
        // In the order shown.
        std::vector<std::string> buttons;
        // Whether the player may dismiss it without a button.
        bool cancelable = false;
    };
    // The closed or cancelled notice: the index of the button as text, and the field's text
    // ("" for an alert).
    using Closed = std::function<void(const std::string& index, const std::string& text)>;

    virtual bool isSupported() = 0;
    // Each shows its dialog; `closed` is called once, later, on the loop.
    virtual void showAlert(const Alert& alert, Closed closed) = 0;
    virtual void showTextInput(const TextInput& input, Closed closed) = 0;
    // Closes the dialog shown, if any, without a notice.
    virtual void dispose() = 0;
};

} // namespace platform::device
