#include "platform/core/Lifetime.hpp"

#include <algorithm>
#include <utility>

namespace platform {

struct Lifetime::State {
    // Each observer with its own life, so that one that has gone is not told.
    std::vector<std::pair<std::weak_ptr<State>, Observer*>> observers;
};

Lifetime::Lifetime() = default;

Lifetime::~Lifetime()
{
    if (!_state)
        return;
    auto observers = std::exchange(_state->observers, {});
    const Ref self(*this);
    // Ended before anyone is told: what they drop sees a dead owner.
    _state.reset();
    tell(std::move(observers), self);
}

// make_shared keeps the state's memory until the last weak reference goes: that is what makes
// its address an identity no other life can take while a Ref names it.
const std::shared_ptr<Lifetime::State>& Lifetime::state() const
{
    if (!_state)
        _state = std::make_shared<State>();
    return _state;
}

void Lifetime::dropDeferred() const
{
    if (!_state || _state->observers.empty())
        return;
    tell(std::exchange(_state->observers, {}), Ref(*this));
}

void Lifetime::tell(std::vector<std::pair<std::weak_ptr<State>, Observer*>> observers, const Ref& owner)
{
    for (const auto& [life, observer] : observers)
        if (!life.expired())
            observer->dropOwned(owner);
}

void Lifetime::Ref::notify(Observer& observer, const Ref& observerLife) const
{
    const std::shared_ptr<State> state = _state.lock();
    const std::shared_ptr<State> watcher = observerLife._state.lock();
    if (!state || !watcher)
        return;
    auto& list = state->observers;
    // Observers that have gone make room, so a long life does not collect them.
    std::erase_if(list, [](const auto& entry) { return entry.first.expired(); });
    const bool listed =
        std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.second == &observer; });
    if (!listed)
        list.emplace_back(watcher, &observer);
}

} // namespace platform
