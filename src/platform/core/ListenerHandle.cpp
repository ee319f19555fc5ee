#include "platform/core/ListenerHandle.hpp"

#include <utility>

namespace platform {

ListenerHandle::ListenerHandle(ListenerHandle&& other) noexcept : _detach(std::exchange(other._detach, {})) {}

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& other) noexcept
{
    if (this != &other) {
        reset();
        _detach = std::exchange(other._detach, {});
    }
    return *this;
}

void ListenerHandle::reset()
{
    // Emptied before it runs: what the detaching sets off may come back to this handle.
    if (std::function<void()> detach = std::exchange(_detach, {}))
        detach();
}

} // namespace platform
