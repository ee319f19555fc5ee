/*
 * Wires a check box from parts that a caller-supplied function finds, and keeps its state in the
 * visibility of the tick image. A click goes to the owner's callback without changing the tick, so
 * the owner answers by calling setTicked().
 */
#include "views/components/uis/UISelectAll.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextField.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

// The resolve function is used during construction alone, while onClick stays with the click
// listener.
UISelectAll::UISelectAll(const std::function<std::shared_ptr<display::DisplayObject>(const std::string&)>& resolve,
                         const std::string& label, std::function<void()> onClick)
{
    auto box = resolve("sCheckBox");
    _tick = resolve("sCheckBox.iCheck");
    _label = resolve("txtSelectAll");
    if (!box || !_tick || !_label)
        Log::w("Warning : UISelectAll -> the layout lacks sCheckBox, its iCheck or txtSelectAll");
    if (_tick) {
        _tick->setTouchable(false);
        _tick->setVisible(false);
    }
    if (auto field = std::dynamic_pointer_cast<display::TextField>(_label)) {
        field->setText(label);
        // Taps on the label reach the box beneath.
        field->setTouchable(false);
    }
    if (box) {
        _button = std::make_shared<UIButton>(box);
        _clicked = _button->listen(UIButton::CLICKED, [onClick = std::move(onClick)](platform::Event&) {
            if (onClick)
                onClick();
        });
    }
}

UISelectAll::~UISelectAll() = default;

// Reads false when the layout has no tick, and also after destroy().
bool UISelectAll::ticked() const
{
    return _tick && _tick->visible();
}

void UISelectAll::setTicked(bool ticked)
{
    if (_tick)
        _tick->setVisible(ticked);
}

// The click listener goes before the button, so onClick cannot run during the teardown.
void UISelectAll::destroy()
{
    _clicked.reset();
    if (_button)
        UtilsDisplay::destroy(_button);
    _button.reset();
    _tick.reset();
    _label.reset();
}

} // namespace bramble
