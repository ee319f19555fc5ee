/*
 * Keeps animatables in a vector of slots and advances them in the order they were added. Each
 * animatable stores its juggler and its slot, so finding or removing one needs no search. While
 * _advancing is above zero, removal only empties slots and the vector never shrinks, which keeps
 * running loops valid; compact closes the gaps later. _ownedCounts holds the number of entries per
 * owner, so owner-based removal can stop at once when there is nothing to find.
 */
#include "platform/display/Juggler.hpp"

#include "platform/display/DelayedCall.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace platform::display {

Juggler::~Juggler()
{
    // Animatables may outlive the juggler through other shared pointers; without this, their
    // removeFromJuggler would follow a dangling pointer.
    for (auto& object : _objects)
        if (object)
            object->_juggler = nullptr;
}

void Juggler::add(const std::shared_ptr<IAnimatable>& animatable)
{
    if (!animatable || animatable.get() == this || animatable->_juggler == this)
        return;
    const Lifetime::Ref& owner = animatable->owner();
    if (!owner.empty() && !owner.alive())
        return;
    // Must run before _juggler and _slot are overwritten, because the old juggler uses both to
    // find the entry.
    if (animatable->_juggler)
        animatable->_juggler->remove(animatable.get());
    animatable->_juggler = this;
    animatable->_slot = _objects.size();
    _objects.push_back(animatable);
    ++_count;
    if (!owner.empty()) {
        // Counted once per animatable, and taken back in removeAt when it leaves.
        ++_ownedCounts[owner.key()];
        owner.notify(*this, _lifetime);
    }
}

void Juggler::remove(const IAnimatable* animatable)
{
    if (animatable && animatable->_juggler == this)
        removeAt(animatable->_slot);
}

// The slot must be occupied: callers check that first, and the moved-from pointer leaves it empty.
void Juggler::removeAt(std::size_t slot)
{
    // Keeps the object alive until the end of this function: it may be the caller.
    std::shared_ptr<IAnimatable> object = std::move(_objects[slot]);
    object->_juggler = nullptr;
    --_count;
    if (const Lifetime::Ref& owner = object->owner(); !owner.empty()) {
        auto found = _ownedCounts.find(owner.key());
        if (found != _ownedCounts.end() && --found->second <= 0)
            _ownedCounts.erase(found);
    }
    // Slots are emptied in place and squeezed out now and then, so that removing many one by
    // one stays linear.
    if (_advancing == 0 && _count * 2 < _objects.size())
        compact();
}

bool Juggler::contains(const IAnimatable* animatable) const
{
    return animatable && animatable->_juggler == this;
}

void Juggler::purge()
{
    // The back pointers are all cleared before the first release, so a destructor run by the
    // second loop finds no animatable still claiming this juggler.
    for (auto& object : _objects)
        if (object)
            object->_juggler = nullptr;
    // Cleared in place: an advance that is running sees empty slots.
    for (auto& object : _objects)
        object.reset();
    _count = 0;
    _ownedCounts.clear();
    if (_advancing == 0)
        _objects.clear();
}

std::shared_ptr<Tween> Juggler::tween(const std::shared_ptr<ITweenTarget>& target, double seconds,
                                      std::vector<TweenProperty> properties, TweenOptions options)
{
    auto tween = std::make_shared<Tween>(target, seconds, options.transition);
    for (auto& property : properties)
        tween->animate(std::move(property.name), property.value);
    tween->setDelay(options.delay);
    tween->setRepeatCount(options.repeatCount);
    tween->setRepeatDelay(options.repeatDelay);
    tween->setReverse(options.reverse);
    tween->setRoundToInt(options.roundToInt);
    tween->setOnStart(std::move(options.onStart));
    tween->setOnUpdate(std::move(options.onUpdate));
    tween->setOnComplete(std::move(options.onComplete));
    // Added last, once fully configured. If add turns it down because its owner has ended, the
    // caller still gets the tween, but this juggler does not advance it.
    add(tween);
    return tween;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double seconds, Lifetime::Ref owner)
{
    auto call = std::make_shared<DelayedCall>(std::move(fn), seconds, std::move(owner));
    add(call);
    return call;
}

// Removes the owner's animatables that pred accepts. The kind is tested by pred because tweens and
// delayed calls of one owner share a single count.
template <class Pred> void Juggler::removeIf(const Lifetime::Ref& owner, Pred pred)
{
    if (!hasOwned(owner))
        return;
    ++_advancing; // no compaction while the slots are walked
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i] && _objects[i]->owner().key() == owner.key() && pred(*_objects[i]))
            removeAt(i);
    --_advancing;
    if (_advancing == 0)
        compact();
}

void Juggler::removeTweens(const ITweenTarget* target)
{
    if (!target)
        return;
    removeIf(target->lifetime(),
             [](const IAnimatable& a) { return dynamic_cast<const Tween*>(&a) != nullptr; });
}

bool Juggler::containsTweens(const ITweenTarget* target) const
{
    if (!target)
        return false;
    const Lifetime::Ref owner = target->lifetime();
    if (!hasOwned(owner))
        return false;
    return std::any_of(_objects.begin(), _objects.end(), [&](const auto& a) {
        return a && a->owner() == owner && dynamic_cast<const Tween*>(a.get()) != nullptr;
    });
}

void Juggler::removeDelayedCalls(const Lifetime::Ref& owner)
{
    removeIf(owner, [](const IAnimatable& a) { return dynamic_cast<const DelayedCall*>(&a) != nullptr; });
}

void Juggler::removeByOwner(const Lifetime::Ref& owner)
{
    removeIf(owner, [](const IAnimatable&) { return true; });
}

void Juggler::advanceTime(double seconds)
{
    // Moved forward first, so callbacks that read elapsedTime() see the time of this frame.
    _elapsedTime += seconds;
    // A counter rather than a flag, because a callback can start another advance or a removeIf on
    // this juggler; only the outermost one compacts.
    ++_advancing;
    // Only those present at the start; later additions wait for the next frame.
    const std::size_t count = _objects.size();
    const Lifetime::Ref alive = _lifetime;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: the animatable may remove itself and must survive its own call.
        std::shared_ptr<IAnimatable> object = _objects[i];
        if (object)
            object->advanceTime(seconds);
        // What it called may have freed this juggler (with the stage or the object that held it).
        if (!alive.alive())
            return;
    }
    --_advancing;
    if (_advancing == 0)
        compact();
}

// Moves the remaining entries down in order and renumbers their slots: A, empty, C becomes A, C,
// with C now in slot 1. It must not run while slots are being walked, as entries would shift under
// the index.
void Juggler::compact()
{
    if (_count == _objects.size())
        return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (!_objects[i])
            continue;
        if (out != i)
            _objects[out] = std::move(_objects[i]);
        _objects[out]->_slot = out;
        ++out;
    }
    _objects.resize(out);
}

} // namespace platform::display
