#pragma once

#include <functional>
#include <utility>

namespace platform {

// A listener held for as long as the handle lives: destroying or resetting the handle takes
// the listener off, once. Where the listener was added may have gone first; the detaching checks
// that itself, so a handle can outlive its dispatcher or signal.
class ListenerHandle {
public:
    ListenerHandle() = default;
    explicit ListenerHandle(std::function<void()> detach) : _detach(std::move(detach)) {}
    ~ListenerHandle() { reset(); }
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    ListenerHandle(ListenerHandle&& other) noexcept;
    // Takes the listener it held off first.
    ListenerHandle& operator=(ListenerHandle&& other) noexcept;

    // Takes the listener off now; afterwards the handle holds nothing.
    void reset();
    // Holds a listener that it has not taken off yet.
    bool connected() const { return static_cast<bool>(_detach); }

private:
    std::function<void()> _detach;
};

} // namespace platform
