#pragma once

#include "platform/core/Lifetime.hpp"

#include <functional>
#include <memory>

namespace platform::display {
class DelayedCall;
} // namespace platform::display

namespace bramble {

// One pending delayed call of a widget: a new one replaces the pending one, and it goes with its
// owner's lifetime.
class DelaySlot {
public:
    DelaySlot() = default;
    DelaySlot(const DelaySlot&) = delete;
    DelaySlot& operator=(const DelaySlot&) = delete;
    ~DelaySlot();

    // Cancels the pending call, then calls fn once after the seconds.
    void replace(std::function<void()> fn, double seconds, platform::Lifetime::Ref owner);
    void cancel();
    // True from replace until the call ran or was cancelled.
    bool pending() const;

private:
    std::shared_ptr<platform::display::DelayedCall> _call;
    bool _fired = false;
};

} // namespace bramble
