#pragma once

#include <functional>

namespace bramble {

// A button the tutorial can lift above its overlay. Between the two calls the button remembers
// where it lived (its parent, its index there or -1 without one, its position and scale) and the
// callback it runs first at its next click.
class IFocusButton {
public:
    using FocusCallback = std::function<void()>;

    virtual ~IFocusButton() = default;

    // Remembers the place and keeps the callback; moves nothing itself: the overlay does that.
    virtual void beforeFocus(FocusCallback callback) = 0;
    // Forgets the callback and puts the button back where it was, at its old position and scale.
    virtual void afterFocus() = 0;
};

} // namespace bramble
