#pragma once

#include "views/components/IFocusButton.hpp"

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
} // namespace platform::display

namespace bramble {

class BasicUI;

// Where a focusable widget lived before the tutorial lifted it, and the callback its next click
// runs first. Shared by the buttons and the friend rows.
class FocusMemory {
public:
    // Nothing when the widget's content is gone.
    void remember(BasicUI& widget, IFocusButton::FocusCallback callback);
    // Forgets the callback, then puts the content back where it was, at its recorded position and
    // scale.
    void restore(BasicUI& widget);
    // The pending callback, taken: it runs once.
    IFocusButton::FocusCallback take();
    void forget();

private:
    std::weak_ptr<platform::display::DisplayObjectContainer> _parent;
    int _index = -1;
    IFocusButton::FocusCallback _callback;
};

} // namespace bramble
