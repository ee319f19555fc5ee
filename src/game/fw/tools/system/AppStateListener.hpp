#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace bramble {

// A start or stop listener with an identity: copies compare equal, listeners made from separate
// functions differ, so a listener can be removed again. Keep the copy you added.
template <class... Args> class AppStateListener {
public:
    using Function = std::function<void(Args...)>;

    AppStateListener() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, AppStateListener> &&
                                                std::is_invocable_v<F&, Args...>>>
    AppStateListener(F&& fn) : _fn(std::make_shared<const Function>(std::forward<F>(fn)))
    {
        if (!*_fn)
            _fn.reset();
    }

    void operator()(Args... args) const
    {
        if (_fn)
            (*_fn)(args...);
    }
    explicit operator bool() const { return _fn != nullptr; }
    bool operator==(const AppStateListener& other) const { return _fn == other._fn; }

private:
    std::shared_ptr<const Function> _fn;
};

} // namespace bramble
