/*
 * Records a widget's parent, child index, position and scale so that it can be lifted elsewhere
 * and put back. remember() has to run before the lift and restore() after it; take() hands out the
 * stored callback in between.
 */
#include "views/components/uis/FocusMemory.hpp"

#include "vantel/ui/BasicUI.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

void FocusMemory::remember(BasicUI& widget, IFocusButton::FocusCallback callback)
{
    if (widget.destroyed() || !widget.content())
        return;
    display::DisplayObjectContainer* parent = widget.content()->parent();
    if (parent) {
        // Kept weakly: if the parent dies meanwhile, restore() resets only position and scale.
        _parent = std::dynamic_pointer_cast<display::DisplayObjectContainer>(parent->sharedSelf());
        _index = parent->getChildIndex(widget.content().get());
    } else {
        _parent.reset();
        _index = -1;
    }
    _callback = std::move(callback);
    widget.registerDefaultPosition();
    widget.registerDefaultScale();
}

void FocusMemory::restore(BasicUI& widget)
{
    // Cleared ahead of the guard, so a destroyed widget loses its callback too.
    _callback = nullptr;
    if (widget.destroyed() || !widget.content())
        return;
    const auto& content = widget.content();
    if (auto parent = _parent.lock()) {
        // The overlay may have taken the widget out: an index past the end puts it on top.
        const int count = parent->numChildren() - (content->parent() == parent.get() ? 1 : 0);
        // With 3 children, one of them the widget, count is 2: index 2 is still a valid last
        // place, while 3 or -1 puts it on top.
        if (_index < 0 || _index > count)
            parent->addChild(content);
        else
            parent->addChildAt(content, _index);
    }
    widget.setPosition(widget.defaultPosition());
    widget.setScaleX(widget.defaultScale().x);
    widget.setScaleY(widget.defaultScale().y);
}

IFocusButton::FocusCallback FocusMemory::take()
{
    // The member is emptied before the caller runs the callback, so a callback that calls
    // remember() does not have its new one wiped.
    return std::exchange(_callback, nullptr);
}

void FocusMemory::forget()
{
    _parent.reset();
    _index = -1;
    _callback = nullptr;
}

} // namespace bramble
