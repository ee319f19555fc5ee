#pragma once

#include "platform/core/ListenerHandle.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
} // namespace platform::display

namespace bramble {

class BasicUI;
class UIButton;

// The select-all box of the friend and request lists: a button over the layout's "sCheckBox",
// its tick "sCheckBox.iCheck" hidden at first, and the label "txtSelectAll" beside it. A click
// runs onClick; the tick shows only what the owner sets.
class UISelectAll {
public:
    // Missing parts are warnings; the box is then left out.
    UISelectAll(const std::function<std::shared_ptr<platform::display::DisplayObject>(const std::string&)>& resolve,
                const std::string& label, std::function<void()> onClick);
    ~UISelectAll();
    UISelectAll(const UISelectAll&) = delete;
    UISelectAll& operator=(const UISelectAll&) = delete;

    bool ticked() const;
    void setTicked(bool ticked);

    // Null when the layout has no box.
    const std::shared_ptr<UIButton>& button() const { return _button; }
    const std::shared_ptr<platform::display::DisplayObject>& tick() const { return _tick; }

    void destroy();

private:
    std::shared_ptr<UIButton> _button;
    std::shared_ptr<platform::display::DisplayObject> _tick;
    std::shared_ptr<platform::display::DisplayObject> _label;
    platform::ListenerHandle _clicked;
};

} // namespace bramble
