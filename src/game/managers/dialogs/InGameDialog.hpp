#pragma once

#include "platform/device/NativeDialogExtension.hpp"
#include "platform/mvc/Actor.hpp"

#include <memory>

namespace bramble {

class DataBuilderDialog;

// The dialog service of the desktop and web builds: shows the game's own dialog pop-up on
// "popupHigh" in place of a native one, and answers as the native one does.
class InGameDialog : public platform::device::NativeDialogExtension, public platform::mvc::Actor {
public:
    bool isSupported() override { return true; }
    void showAlert(const Alert& alert, Closed closed) override;
    void showTextInput(const TextInput& input, Closed closed) override;
    void dispose() override;

    bool showing() const { return _showing; }

private:
    void showPopup(std::shared_ptr<DataBuilderDialog> record, Closed closed);

    bool _showing = false;
    unsigned _shown = 0;
    // Lets a late answer see that the service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
