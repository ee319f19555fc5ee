/*
 * Pins down how events travel through dispatchers: which listeners run, in what order, and what
 * state the event holds during and after a dispatch. In many tests the listeners append to a local
 * vector, which is then compared with the expected order. Plain dispatchers cover registration,
 * removal and cancelling, while a small subclass with a parent pointer supplies the path needed
 * for capture and bubbling. Several tests change or destroy dispatchers from inside a running
 * listener, so the lambdas capture locals by reference and those locals must outlive each
 * dispatch.
 */
#include "platform/core/EventDispatcher.hpp"

#include "platform/core/TimerEvent.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;
using platform::EventListener;
using platform::EventPhase;
using platform::ListenerHandle;

namespace {

// A dispatcher with a parent, as display objects have.
class Node : public EventDispatcher {
public:
    // The parent is not owned and is null for a root. Whoever destroys a parent must clear this
    // pointer in its children, since the path is walked through it.
    explicit Node(std::string name, Node* parent = nullptr) : name(std::move(name)), parent(parent) {}
    std::string name;
    Node* parent;

protected:
    // Lists the ancestors from the nearest outwards and leaves out the node itself, so a leaf
    // under mid under root gives mid, root. Bubbling follows this order and capture runs it
    // backwards, as PhasesRunAlongThePropagationPath expects. A root returns an empty path.
    std::vector<EventDispatcher*> propagationPath() const override
    {
        std::vector<EventDispatcher*> path;
        for (Node* p = parent; p; p = p->parent)
            path.push_back(p);
        return path;
    }
};

// Turns a phase into the word used in the expected sequences. None breaks out of the switch and
// shares the final return with any value outside the enumerators.
std::string phaseName(EventPhase phase)
{
    switch (phase) {
    case EventPhase::Capturing:
        return "capture";
    case EventPhase::AtTarget:
        return "target";
    case EventPhase::Bubbling:
        return "bubble";
    case EventPhase::None:
        break;
    }
    return "none";
}

} // namespace

TEST(EventDispatcher, HigherPriorityFirstThenInsertionOrder)
{
    struct Row {
        std::vector<int> priorities; // in the order added
        std::vector<int> expected;   // indexes in the order run
    };
    // In the third row the priorities -1, 0, -1, 2 run as index 3, then 1, then the two equal
    // entries in the order they were added, 0 and 2.
    const std::vector<Row> rows = {
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 5, 3}, {1, 2, 0}},
        {{-1, 0, -1, 2}, {3, 1, 0, 2}},
        {{2, 2, 7, 2}, {2, 0, 1, 3}},
    };
    for (const auto& row : rows) {
        EventDispatcher d;
        std::vector<int> ran;
        // The index is captured by value, because the loop variable is gone by the time the
        // listeners run.
        for (int i = 0; i < static_cast<int>(row.priorities.size()); ++i)
            d.addEventListener(
                "go", [&ran, i](Event&) { ran.push_back(i); }, false, row.priorities[i]);
        Event e("go");
        d.dispatchEvent(e);
        EXPECT_EQ(ran, row.expected) << "row starting " << row.priorities.front();
    }
}

TEST(EventDispatcher, ListenerIdentityGovernsDuplicatesAndRemoval)
{
    EventDispatcher d;
    std::vector<std::string> ran;
    EventListener a = [&](Event&) { ran.push_back("a"); };
    EventListener b = [&](Event&) { ran.push_back("b"); };
    // A copy keeps the identity of the listener it was made from, so it can stand in for it when
    // adding or removing.
    EventListener aCopy = a;
    EXPECT_TRUE(a == aCopy);
    EXPECT_FALSE(a == b);

    d.addEventListener("go", a);
    d.addEventListener("go", b);
    d.addEventListener("go", aCopy, false, 10); // already there: no second entry, no new priority
    Event e("go");
    d.dispatchEvent(e);
    // A second entry for the copy would show up here as another "a".
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

    // A separate lambda with the same body is another listener: removing it removes nothing.
    d.removeEventListener("go", [&](Event&) { ran.push_back("a"); });
    // Removing under a type that has no listeners leaves the "go" entry alone. The call after it,
    // through the copy, is what drops the first listener.
    d.removeEventListener("other", a);
    d.removeEventListener("go", aCopy);
    ran.clear();
    d.dispatchEvent(e);
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));

    d.addEventListener("go", EventListener()); // an empty listener is ignored
    d.removeEventListener("go", b);
    // False only if the empty listener was never stored, since b was the last real one.
    EXPECT_FALSE(d.hasEventListener("go"));
}

// The capture flag is part of a registration's identity, along with type and listener. The same
// listener can therefore be held twice, and each entry has to be removed with its own flag.
TEST(EventDispatcher, CaptureAndNonCaptureRegistrationsAreDistinct)
{
    EventDispatcher d;
    int runs = 0;
    EventListener l = [&](Event&) { ++runs; };
    d.addEventListener("go", l, true);
    d.addEventListener("go", l, false);
    Event e("go");
    d.dispatchEvent(e);
    EXPECT_EQ(runs, 1) << "capture listeners never hear their own target's events";

    d.removeEventListener("go", l); // the non-capture one
    EXPECT_TRUE(d.hasEventListener("go"));
    // Only the capture entry is left and this dispatcher is the target, so the count stays at 1
    // even though hasEventListener reports a listener.
    d.dispatchEvent(e);
    EXPECT_EQ(runs, 1);
    d.removeEventListener("go", l, true);
    EXPECT_FALSE(d.hasEventListener("go"));
    EXPECT_FALSE(d.willTrigger("go"));
}

// A dispatch works from the listeners present at its start and skips those removed before their
// turn. In the re-adding case listener 2 misses the first run, because its new registration came
// after the start, giving 0, 1. It is back at the end of the second run, giving 0, 1, 2.
TEST(EventDispatcher, ChangesDuringDispatchFollowTheSnapshotRule)
{
    // Listeners 0, 1, 2 are added in order; listener 0 or 1 acts on the others during the
    // first dispatch. Expected: who runs in the first and in the second dispatch.
    enum class Act { RemoveLater, RemoveEarlier, RemoveSelf, AddNew, RemoveAndReAddLater, RemoveAll };
    struct Row {
        const char* name;
        int actor;
        Act act;
        std::vector<int> first;
        std::vector<int> second;
    };
    const std::vector<Row> rows = {
        {"removing a later one stops it at once", 0, Act::RemoveLater, {0, 1}, {0, 1}},
        {"removing an earlier one counts from the next dispatch", 1, Act::RemoveEarlier, {0, 1, 2}, {1, 2}},
        {"removing itself", 1, Act::RemoveSelf, {0, 1, 2}, {0, 2}},
        {"an added listener waits for the next dispatch", 0, Act::AddNew, {0, 1, 2}, {0, 1, 2, 3}},
        {"removed and added again is a new registration", 0, Act::RemoveAndReAddLater, {0, 1}, {0, 1, 2}},
        {"removing every listener", 0, Act::RemoveAll, {0}, {}},
    };
    for (const auto& row : rows) {
        EventDispatcher d;
        std::vector<int> ran;
        std::vector<EventListener> ls;
        bool acted = false;
        // Four listeners are built but only three are added below; the fourth is kept for AddNew.
        // They reach each other through the vector by reference, so none may be called before it
        // is filled.
        for (int i = 0; i < 4; ++i) {
            ls.emplace_back([&, i](Event&) {
                ran.push_back(i);
                // The actor acts once per row. Without the flag, the re-adding case would take
                // listener 2 out again during the second dispatch and it would be missing there
                // too.
                if (i != row.actor || acted)
                    return;
                acted = true;
                switch (row.act) {
                case Act::RemoveLater:
                    d.removeEventListener("go", ls[2]);
                    break;
                case Act::RemoveEarlier:
                    d.removeEventListener("go", ls[0]);
                    break;
                case Act::RemoveSelf:
                    d.removeEventListener("go", ls[row.actor]);
                    break;
                case Act::AddNew:
                    d.addEventListener("go", ls[3]);
                    break;
                case Act::RemoveAndReAddLater:
                    d.removeEventListener("go", ls[2]);
                    d.addEventListener("go", ls[2]);
                    break;
                case Act::RemoveAll:
                    // The fourth listener was not added in this row, so the loop also removes one
                    // the dispatcher does not know, which must do nothing.
                    for (const auto& l : ls)
                        d.removeEventListener("go", l);
                    break;
                }
            });
        }
        for (int i = 0; i < 3; ++i)
            d.addEventListener("go", ls[i]);
        Event e("go");
        d.dispatchEvent(e);
        EXPECT_EQ(ran, row.first) << row.name;
        ran.clear();
        d.dispatchEvent(e);
        EXPECT_EQ(ran, row.second) << row.name;
    }
}

// The dispatcher is freed while its own dispatchEvent is still on the stack. After each listener
// returns, dispatchEvent therefore has to know whether its object still exists before it touches a
// member or goes on to the next listener.
TEST(EventDispatcher, SurvivesBeingDestroyedByItsOwnListener)
{
    auto d = std::make_unique<EventDispatcher>();
    std::vector<int> ran;
    d->addEventListener("go", [&](Event& e) {
        ran.push_back(0);
        EXPECT_EQ(e.target(), d.get());
        d.reset();
    });
    d->addEventListener("go", [&](Event&) { ran.push_back(1); });
    Event e("go", false, true);
    // Destruction is not a cancel: the event is cancelable but no listener called preventDefault,
    // so the result is true.
    EXPECT_TRUE(d->dispatchEvent(e));
    EXPECT_EQ(ran, std::vector<int>{0});
    EXPECT_EQ(e.target(), nullptr) << "a destroyed target is not left dangling";
    EXPECT_EQ(e.currentTarget(), nullptr);
}

TEST(EventDispatcher, AHandleHoldsItsListenerUntilItGoesAndMayOutliveTheDispatcher)
{
    auto d = std::make_unique<EventDispatcher>();
    int heard = 0;
    Event e("go");
    {
        ListenerHandle handle = d->listen("go", [&](Event&) { ++heard; });
        d->dispatchEvent(e);
        ListenerHandle moved = std::move(handle);
        // Moving hands the registration over without dropping it. The source reads as unconnected,
        // so its own destruction removes nothing.
        EXPECT_FALSE(handle.connected());
        EXPECT_TRUE(moved.connected());
        d->dispatchEvent(e);
        EXPECT_EQ(heard, 2);
    }
    // The moved-to handle went out of scope with the block above, and that alone has to remove the
    // listener.
    EXPECT_FALSE(d->hasEventListener("go"));

    // A listener that lets go of its own handle runs to its end and not again.
    ListenerHandle once;
    // The handle is declared before it is assigned because the listener captures it by reference
    // and resets it in the middle of its own call. The running function has to stay alive through
    // that reset.
    once = d->listen("go", [&](Event&) {
        ++heard;
        once.reset();
    });
    d->dispatchEvent(e);
    d->dispatchEvent(e);
    // Two dispatches add a single call: 2 + 1 = 3.
    EXPECT_EQ(heard, 3);

    ListenerHandle late = d->listen("go", [&](Event&) { ++heard; });
    // The dispatcher goes before the handle here, so the reset that follows must not reach into
    // the freed object.
    d.reset();
    late.reset();
    EXPECT_FALSE(late.connected());
}

// dispatchEvent returns false when a listener cancelled the event and true otherwise, so the
// result and isDefaultPrevented have to agree.
TEST(EventDispatcher, PreventDefaultOnlyCancelsCancelableEvents)
{
    EventDispatcher d;
    d.addEventListener("go", [](Event& e) { e.preventDefault(); });
    // The arguments after the type are bubbles and cancelable. Both default to false, which is why
    // the plain event below ignores preventDefault.
    Event cancelable("go", false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());

    Event plain("go");
    EXPECT_TRUE(d.dispatchEvent(plain));
    EXPECT_FALSE(plain.isDefaultPrevented());

    // A fresh dispatch of the same event starts uncancelled.
    EventDispatcher quiet;
    // The event still carries the cancel from its first dispatch and this dispatcher has no
    // listeners, so true means the flag was cleared at the start.
    EXPECT_TRUE(quiet.dispatchEvent(cancelable));
}

TEST(EventDispatcher, PhasesRunAlongThePropagationPath)
{
    Node root("root");
    Node mid("mid", &root);
    Node leaf("leaf", &mid);
    std::vector<std::string> seen;
    auto record = [&](Node& n, bool capture) {
        n.addEventListener(
            "go",
            [&seen, &n](Event& e) {
                EXPECT_EQ(e.currentTarget(), &n);
                seen.push_back(n.name + ":" + phaseName(e.eventPhase()));
            },
            capture);
    };
    // Six listeners are added, yet at most five entries are expected: the leaf's capture listener
    // stays silent because the leaf is the target.
    for (Node* n : {&root, &mid, &leaf}) {
        record(*n, true);
        record(*n, false);
    }

    Event bubbling("go", true);
    leaf.dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<std::string>{"root:capture", "mid:capture", "leaf:target", "mid:bubble",
                                              "root:bubble"}));
    // The target stays readable after the dispatch, while the phase goes back to None.
    EXPECT_EQ(bubbling.target(), &leaf);
    EXPECT_EQ(bubbling.eventPhase(), EventPhase::None);

    seen.clear();
    // Capture runs even for an event that does not bubble; only the way back up is dropped.
    Event flat("go");
    leaf.dispatchEvent(flat);
    EXPECT_EQ(seen, (std::vector<std::string>{"root:capture", "mid:capture", "leaf:target"}));

    EXPECT_TRUE(leaf.willTrigger("go"));
    // willTrigger also looks at ancestors, whereas hasEventListener looks at the node alone.
    Node lonely("lonely", &root);
    EXPECT_FALSE(lonely.hasEventListener("go"));
    EXPECT_TRUE(lonely.willTrigger("go")) << "an ancestor listens";
    EXPECT_FALSE(lonely.willTrigger("other"));
}

// The event bubbles from leaf to mid, where the first listener stops it. Root is missing from both
// expected lists because either call ends the walk upwards; the difference is whether mid's second
// listener still gets its turn.
TEST(EventDispatcher, StoppingPropagation)
{
    struct Row {
        const char* name;
        bool immediate;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"stopPropagation lets the current node finish", false, {"mid:1", "mid:2"}},
        {"stopImmediatePropagation stops at once", true, {"mid:1"}},
    };
    for (const auto& row : rows) {
        Node root("root");
        Node mid("mid", &root);
        Node leaf("leaf", &mid);
        std::vector<std::string> seen;
        mid.addEventListener("go", [&](Event& e) {
            seen.push_back("mid:1");
            row.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        });
        mid.addEventListener("go", [&](Event&) { seen.push_back("mid:2"); });
        root.addEventListener("go", [&](Event&) { seen.push_back("root"); });
        Event e("go", true);
        leaf.dispatchEvent(e);
        EXPECT_EQ(seen, row.expected) << row.name;
    }
}

TEST(EventDispatcher, StopInCapturePhaseKeepsTheEventFromTheTarget)
{
    Node root("root");
    Node leaf("leaf", &root);
    bool targetRan = false;
    // Registered for capture, so it runs on the way down, before the leaf is reached. A stop in
    // that phase cancels the target step as well as the bubbling.
    root.addEventListener(
        "go", [](Event& e) { e.stopPropagation(); }, true);
    leaf.addEventListener("go", [&](Event&) { targetRan = true; });
    Event e("go", true);
    leaf.dispatchEvent(e);
    EXPECT_FALSE(targetRan);
}

TEST(EventDispatcher, AnAncestorDestroyedDuringDispatchIsSkipped)
{
    auto root = std::make_unique<Node>("root");
    Node leaf("leaf", root.get());
    bool rootBubbled = false;
    root->addEventListener("go", [&](Event&) { rootBubbled = true; });
    leaf.addEventListener("go", [&](Event&) {
        // Destroys an ancestor that the bubble phase has yet to reach. The child's parent is a raw
        // pointer, so it is cleared at once to keep a later path walk from following it into freed
        // memory.
        root.reset();
        leaf.parent = nullptr;
    });
    Event e("go", true);
    EXPECT_TRUE(leaf.dispatchEvent(e));
    EXPECT_FALSE(rootBubbled);
    EXPECT_EQ(e.target(), &leaf);
}

// Dispatching an event from within its own dispatch has to give the inner run a clean state, then
// restore the outer target, phase and cancel flag before the outer listener continues.
TEST(EventDispatcher, AnEventDispatchedAgainFromItsListenerGetsItsStateBack)
{
    EventDispatcher outer;
    EventDispatcher inner;
    std::vector<std::string> seen;
    inner.addEventListener("go", [&](Event& e) {
        EXPECT_EQ(e.target(), &inner);
        EXPECT_FALSE(e.isDefaultPrevented());
        e.preventDefault();
        seen.push_back("inner");
    });
    outer.addEventListener("go", [&](Event& e) {
        // Stopped before the inner dispatch, whose listener still runs, so the stop does not carry
        // into it. The second outer listener runs as well, because stopPropagation lets the
        // current node finish.
        e.stopPropagation();
        EXPECT_FALSE(inner.dispatchEvent(e));
        EXPECT_EQ(e.target(), &outer);
        EXPECT_EQ(e.currentTarget(), &outer);
        EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
        EXPECT_FALSE(e.isDefaultPrevented()) << "the inner dispatch's cancel stays with it";
        seen.push_back("outer:1");
    });
    outer.addEventListener("go", [&](Event&) { seen.push_back("outer:2"); });
    Event e("go", false, true);
    EXPECT_TRUE(outer.dispatchEvent(e));
    EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer:1", "outer:2"}));
}

TEST(Event, CopiesAndClonesKeepTypeAndClassButNotDispatchState)
{
    EventDispatcher d;
    platform::TimerEvent original(platform::TimerEvent::TIMER_COMPLETE, true, true);
    // Cancelling in a real dispatch gives the original a target and a cancel flag, so the null
    // target and cleared flag on the clone mean something.
    d.addEventListener(platform::TimerEvent::TIMER_COMPLETE, [](Event& e) { e.preventDefault(); });
    d.dispatchEvent(original);
    ASSERT_EQ(original.target(), &d);

    std::shared_ptr<Event> copy = original.clone();
    // A clone made as a plain Event would fail this cast, so a derived event has to clone itself
    // as its own class.
    ASSERT_NE(dynamic_cast<platform::TimerEvent*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), "timerComplete");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->target(), nullptr);
    EXPECT_FALSE(copy->isDefaultPrevented());

    Event base("plain");
    EXPECT_EQ(base.clone()->type(), "plain");
    EXPECT_FALSE(base.clone()->bubbles());
}
