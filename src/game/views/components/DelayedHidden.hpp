#pragma once

#include <memory>

namespace platform::display {
class DelayedCall;
}

namespace bramble {

class BasicView;

// A screen's "BasicView.HIDDEN" sent a while after its hide: a later start replaces the pending
// signal, and the signal goes with the screen.
class DelayedHidden {
public:
    void start(BasicView& view, double seconds);
    void cancel();

private:
    std::shared_ptr<platform::display::DelayedCall> _call;
};

} // namespace bramble
