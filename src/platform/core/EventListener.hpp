#pragma once

#include "platform/core/Event.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

// A listener with an identity: copies compare equal, two listeners made from separate
// functions differ, so "remove that listener" works as the runtime's does. Keep the copy you
// added (a member, usually) to remove it later.
class EventListener {
public:
    using Function = std::function<void(Event&)>;

    EventListener() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, EventListener> &&
                                                std::is_invocable_v<F&, Event&>>>
    EventListener(F&& fn) : _fn(std::make_shared<const Function>(std::forward<F>(fn)))
    {
        if (!*_fn)
            _fn.reset();
    }

    void operator()(Event& event) const
    {
        if (_fn)
            (*_fn)(event);
    }
    explicit operator bool() const { return _fn != nullptr; }
    bool operator==(const EventListener& other) const { return _fn == other._fn; }

private:
    std::shared_ptr<const Function> _fn;
};

} // namespace platform
