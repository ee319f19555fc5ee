#pragma once

#include "managers/dialogs/Dialog.hpp"
#include "platform/device/NativeDialogExtension.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dialog_test {

// The phone's native dialogs, answered by the test as a player would.
class FakeNativeDialog : public platform::device::NativeDialogExtension {
public:
    bool isSupported() override { return supported; }
    void showAlert(const Alert& alert, Closed closed) override
    {
        alerts.push_back(alert);
        _closed = std::move(closed);
    }
    void showTextInput(const TextInput& input, Closed closed) override
    {
        shown.push_back(input);
        _closed = std::move(closed);
    }
    void dispose() override
    {
        ++disposed;
        _closed = nullptr;
    }

    bool showing() const { return static_cast<bool>(_closed); }
    // Presses the button of that index with the field's text.
    void answer(const std::string& index, const std::string& text = "")
    {
        auto closed = std::move(_closed);
        _closed = nullptr;
        if (closed)
            closed(index, text);
    }

    // Installs a fake as the build's dialog service and makes a new Dialog see it.
    static std::shared_ptr<FakeNativeDialog> install()
    {
        auto fake = std::make_shared<FakeNativeDialog>();
        platform::device::NativeExtensions::install(NativeDialogExtension::name(), fake);
        bramble::Dialog::reset();
        return fake;
    }
    static void uninstall()
    {
        bramble::Dialog::setInGame(nullptr);
        platform::device::NativeExtensions::install(NativeDialogExtension::name(), nullptr);
        bramble::Dialog::reset();
    }

    bool supported = true;
    std::vector<TextInput> shown;
    std::vector<Alert> alerts;
    int disposed = 0;

private:
    Closed _closed;
};

} // namespace dialog_test
