#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "views/components/IFocusButton.hpp"
#include "views/components/uis/FocusMemory.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

class VOInboxRequest;

// One row of the inbox: the request's message and a tick mark. A touch that ends on the row
// plays the press sound, flips the tick and raises "UIInboxRequest.CHECKED"; setting the tick
// from outside raises nothing.
class UIInboxRequest : public BasicUI, public IFocusButton {
public:
    static constexpr const char* LAYOUT = "elementInbox";
    static constexpr const char* CHECKED = "UIInboxRequest.CHECKED";
    // Design units from the row's top.
    static constexpr double TEXT_Y = 30;

    UIInboxRequest(std::shared_ptr<platform::display::DisplayObject> container, std::shared_ptr<VOInboxRequest> vo);

    const std::shared_ptr<VOInboxRequest>& vo() const { return _vo; }

    bool checked() const { return _checked; }
    void setChecked(bool checked);

    // The row's text: the key of its kind with the sender's first name for the first "%friend".
    static std::string message(const VOInboxRequest& vo);

    const std::shared_ptr<platform::display::TextField>& text() const { return _text; }

    void beforeFocus(FocusCallback callback) override;
    void afterFocus() override;

    std::string_view packageName() const override { return "views.components.uis.inbox"; }

protected:
    void onPreDestroy() override;

private:
    void onTouch(platform::Event& event);

    std::shared_ptr<VOInboxRequest> _vo;
    bool _checked = false;
    std::shared_ptr<platform::display::DisplayObject> _check;
    std::shared_ptr<platform::display::TextField> _text;
    platform::ListenerHandle _touchListening;
    FocusMemory _focus;
};

} // namespace bramble
