#pragma once

#include "platform/core/Lifetime.hpp"

#include <cstddef>

namespace platform::display {

class Juggler;

// Anything the frame scheduler advances: tweens, delayed calls, nested jugglers, clocks.
// An animatable belongs to at most one juggler at a time.
class IAnimatable {
public:
    IAnimatable() = default;
    IAnimatable(const IAnimatable&) = delete;
    IAnimatable& operator=(const IAnimatable&) = delete;
    virtual ~IAnimatable();

    virtual void advanceTime(double seconds) = 0;

    // The juggler that holds it; null when none does.
    Juggler* juggler() const { return _juggler; }

    // The life of the object it animates or belongs to: it goes when that object leaves the
    // display list or ends, and removeTweens finds it by it. Empty when it has none.
    virtual const Lifetime::Ref& owner() const;

protected:
    // Takes it out of its juggler at once: it is not advanced again.
    void removeFromJuggler();

private:
    friend class Juggler;
    Juggler* _juggler = nullptr;
    std::size_t _slot = 0;
};

} // namespace platform::display
