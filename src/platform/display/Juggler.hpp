#pragma once

#include "platform/display/IAnimatable.hpp"
#include "platform/display/ITweenTarget.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::display {

class DelayedCall;
class Tween;

// One property a tween animates, towards its end value.
struct TweenProperty {
    std::string name;
    double value = 0;
};

// The options of Juggler::tween. A repeat count of 0 repeats for ever; reverse makes every
// second repetition run backwards. Callbacks take no arguments: capture what they need.
struct TweenOptions {
    double delay = 0;
    int repeatCount = 1;
    double repeatDelay = 0;
    bool reverse = false;
    std::string transition = "linear";
    bool roundToInt = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// The frame scheduler: advances its animatables by the seconds of each frame. Animatables may
// add or remove others (themselves included) while it advances them: a removed one is not
// advanced again, and one added during an advance waits for the next. What an owner has here
// goes when the owner ends or leaves the display list.
class Juggler : public IAnimatable, private Lifetime::Observer {
public:
    Juggler() = default;
    ~Juggler() override;

    // Adding one that another juggler holds moves it here; adding it twice changes nothing, nor
    // does adding one whose owner has ended.
    void add(const std::shared_ptr<IAnimatable>& animatable);
    void remove(const IAnimatable* animatable);
    bool contains(const IAnimatable* animatable) const;
    // Removes every animatable.
    void purge();

    // A tween of the target's properties over the seconds, already added.
    std::shared_ptr<Tween> tween(const std::shared_ptr<ITweenTarget>& target, double seconds,
                                 std::vector<TweenProperty> properties, TweenOptions options = {});
    // Calls fn once after the seconds; the call is already added. With an owner, the call goes
    // with it.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double seconds,
                                           Lifetime::Ref owner = {});

    // The tweens of that target, and the delayed calls it owns.
    void removeTweens(const ITweenTarget* target);
    bool containsTweens(const ITweenTarget* target) const;
    void removeDelayedCalls(const Lifetime::Ref& owner);
    // Both at once; an owner without any costs one lookup.
    void removeByOwner(const Lifetime::Ref& owner);
    bool hasOwned(const Lifetime::Ref& owner) const
    {
        return !owner.empty() && _ownedCounts.count(owner.key()) != 0;
    }

    void advanceTime(double seconds) override;
    double elapsedTime() const { return _elapsedTime; }
    std::size_t size() const { return _count; }

private:
    void dropOwned(const Lifetime::Ref& owner) override { removeByOwner(owner); }
    void removeAt(std::size_t slot);
    template <class Pred> void removeIf(const Lifetime::Ref& owner, Pred pred);
    void compact();

    std::vector<std::shared_ptr<IAnimatable>> _objects;
    std::unordered_map<const void*, int> _ownedCounts;
    std::size_t _count = 0;
    int _advancing = 0;
    double _elapsedTime = 0;
    // Last, so that it ends first: owners ending while the rest goes tell this juggler nothing.
    Lifetime _lifetime;
};

} // namespace platform::display
