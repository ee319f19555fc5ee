#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The life of the object that holds it as a member. Work done later on the object's behalf (a
// tween, a delayed call, a callback) keeps a Ref: the Ref tells whether the object still lives
// and names it by an identity that is never reused, unlike its address. When the object ends, the
// observers that hold work for it are told to drop that work.
//
// A copy of the holder is another object: a copied Lifetime is a new life. Nothing is allocated
// until the first Ref is made, so the many objects nobody refers to cost nothing. For the loop's
// thread only.
class Lifetime {
public:
    class Ref;

    // Holds work on behalf of owners, a frame scheduler as a rule.
    class Observer {
    public:
        // Everything held for that owner goes; the owner may have ended already.
        virtual void dropOwned(const Ref& owner) = 0;

    protected:
        ~Observer() = default;
    };

    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // The owner stays, its deferred work goes: every observer drops what it holds for it.
    void dropDeferred() const;

private:
    struct State;
    friend class Ref;

    static void tell(std::vector<std::pair<std::weak_ptr<State>, Observer*>> observers, const Ref& owner);
    const std::shared_ptr<State>& state() const;

    mutable std::shared_ptr<State> _state;
};

// A weak reference to a Lifetime. An empty Ref belongs to nobody; a Ref whose life ended stays
// distinct from every other life, so it can still be compared and looked up.
class Lifetime::Ref {
public:
    Ref() = default;
    Ref(const Lifetime& life) : _state(life.state()), _key(life.state().get()) {}

    bool empty() const { return _key == nullptr; }
    // False once the life ended, and for an empty Ref.
    bool alive() const { return !_state.expired(); }
    // The identity: the same for every Ref of one life, and not taken by another life while any
    // Ref of this one exists.
    const void* key() const { return _key; }
    bool operator==(const Ref& other) const { return _key == other._key; }

    // The observer is told when this life ends (or drops its deferred work), until the observer's
    // own life ends. Listed once however often it is asked; nothing for an ended or empty Ref.
    void notify(Observer& observer, const Ref& observerLife) const;

private:
    std::weak_ptr<State> _state;
    const void* _key = nullptr;
};

} // namespace platform
