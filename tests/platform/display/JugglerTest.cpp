/*
 * Drives a Juggler by hand with advanceTime and checks what runs, in which frame, and what stays
 * scheduled. Counter stands in for an animatable and can call back into the test during its turn,
 * which is how changes in the middle of an advance are produced. Further tests use real tweens and
 * delayed calls to check that work tied to a Lifetime ends with its owner. The DelayedCall tests
 * cover the timing, repeating, cancelling and reuse of a call.
 */
#include "platform/display/Juggler.hpp"

#include "platform/display/DelayedCall.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Tween.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;

namespace {
// Records how often and for how long it was advanced. The hook runs last, after the counts are up
// to date, so it may remove things from the juggler or even free it.
class Counter : public IAnimatable {
public:
    void advanceTime(double seconds) override
    {
        ++calls;
        total += seconds;
        if (onAdvance)
            onAdvance();
    }
    int calls = 0;
    double total = 0;
    std::function<void()> onAdvance;
};
} // namespace

TEST(Juggler, AddRemoveContainsPurge)
{
    Juggler j;
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    j.add(a);
    j.add(a); // once only
    j.add(b);
    EXPECT_EQ(j.size(), 2u);
    // Had the second add of a made another entry, a would be advanced twice here.
    j.advanceTime(0.5);
    EXPECT_EQ(a->calls, 1);
    j.remove(a.get());
    EXPECT_FALSE(j.contains(a.get()));
    j.advanceTime(0.5);
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 2);
    j.purge();
    EXPECT_EQ(j.size(), 0u);
    EXPECT_FALSE(j.contains(b.get()));
    // Two advances of 0.5 make 1.0: purging removes the animatables but does not set the clock
    // back.
    EXPECT_DOUBLE_EQ(j.elapsedTime(), 1.0);
}

TEST(Juggler, ChangesDuringAnAdvance)
{
    Juggler j;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    auto late = std::make_shared<Counter>();
    // The first removes the second before its turn and adds a late one.
    first->onAdvance = [&] {
        j.remove(second.get());
        j.add(late);
    };
    j.add(first);
    j.add(second);
    j.advanceTime(1);
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(late->calls, 0); // waits for the next frame
    // The hook runs again in this frame. Removing second once more and adding late once more must
    // change nothing, so late gets exactly one turn.
    j.advanceTime(1);
    EXPECT_EQ(late->calls, 1);
    // Purging from inside an advance leaves nothing to run.
    auto purger = std::make_shared<Counter>();
    auto after = std::make_shared<Counter>();
    purger->onAdvance = [&] { j.purge(); };
    j.purge();
    j.add(purger);
    j.add(after);
    j.advanceTime(1);
    EXPECT_EQ(after->calls, 0);
    EXPECT_EQ(j.size(), 0u);
}

TEST(Juggler, MovingToAnotherJuggler)
{
    Juggler one;
    Juggler two;
    auto a = std::make_shared<Counter>();
    one.add(a);
    // An animatable belongs to one juggler at a time, so adding it to the second takes it out of
    // the first and its back pointer follows.
    two.add(a);
    EXPECT_FALSE(one.contains(a.get()));
    EXPECT_TRUE(two.contains(a.get()));
    EXPECT_EQ(a->juggler(), &two);
}

TEST(Juggler, NestedJugglerIsAdvancedByItsParent)
{
    Juggler parent;
    auto child = std::make_shared<Juggler>();
    auto a = std::make_shared<Counter>();
    child->add(a);
    // A Juggler is itself an animatable, so the parent passes its 0.25 seconds on to the child,
    // which passes them on to a.
    parent.add(child);
    parent.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(a->total, 0.25);
}

TEST(Juggler, RemoveTweensOfOneTargetOnly)
{
    Juggler j;
    auto a = std::make_shared<Quad>(1, 1);
    auto b = std::make_shared<Quad>(1, 1);
    j.tween(a, 1, {{"x", 10}});
    j.tween(a, 1, {{"y", 10}});
    j.tween(b, 1, {{"x", 10}});
    bool called = false;
    j.delayCall([&] { called = true; }, 0.5, a->lifetime());
    EXPECT_TRUE(j.containsTweens(a.get()));
    // Four entries go down to two: both tweens of a leave, while the tween of b and the delayed
    // call stay. The call is tied to the lifetime of a, but a is still alive, so it runs.
    j.removeTweens(a.get());
    EXPECT_FALSE(j.containsTweens(a.get()));
    EXPECT_TRUE(j.containsTweens(b.get()));
    EXPECT_EQ(j.size(), 2u); // the delayed call is not a tween
    j.advanceTime(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 10);
}

TEST(Juggler, WhatAnOwnerHasGoesWhenTheOwnerEnds)
{
    Juggler j;
    auto quad = std::make_shared<Quad>(1, 1);
    auto kept = std::make_shared<Quad>(1, 1);
    auto model = std::make_unique<platform::Lifetime>();
    int ran = 0;
    j.tween(quad, 1, {{"x", 10}});
    j.delayCall([&] { ++ran; }, 0.5, quad->lifetime());
    j.delayCall([&] { ++ran; }, 0.5, *model);
    j.tween(kept, 1, {{"x", 10}});
    ASSERT_EQ(j.size(), 4u);

    // This is the last reference to the quad, since the tween does not keep its target alive. Its
    // tween and the call bound to its lifetime go without waiting for an advance, which takes the
    // size from 4 to 2.
    quad.reset();
    EXPECT_EQ(j.size(), 2u) << "a display object's tweens and calls leave with it, at once";
    model.reset();
    EXPECT_EQ(j.size(), 1u);
    j.advanceTime(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(kept->x(), 10);
}

TEST(Juggler, ACallWhoseOwnerHasEndedNeverRuns)
{
    struct Owner {
        int ran = 0;
        platform::Lifetime life;
    };
    Juggler j;
    // Freed by a call of the same frame, before its own call's turn.
    auto owner = std::make_unique<Owner>();
    // A raw pointer is used because the unique_ptr is emptied during the advance. If the second
    // call ran it would write into the freed Owner, so its lifetime has to be checked right before
    // its turn and not just at the start of the frame.
    Owner* raw = owner.get();
    j.delayCall([&] { owner.reset(); }, 0.5);
    j.delayCall([raw] { ++raw->ran; }, 0.5, raw->life);
    // Both calls are due in this one advance, and the one that frees the owner was added first.
    j.advanceTime(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(j.size(), 0u);

    // Made for an owner that ends before it is scheduled: refused, and it does nothing by hand.
    auto early = std::make_unique<Owner>();
    int ran = 0;
    auto call = std::make_shared<DelayedCall>([&] { ++ran; }, 0.1, early->life);
    early.reset();
    j.add(call);
    EXPECT_EQ(j.size(), 0u);
    // Advancing the refused call directly goes round the juggler, so this shows that the call
    // itself checks its owner.
    call->advanceTime(1);
    EXPECT_EQ(ran, 0);
}

TEST(Juggler, AJugglerFreedByOneOfItsAnimatablesStopsThere)
{
    auto juggler = std::make_unique<Juggler>();
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    first->onAdvance = [&] { juggler.reset(); };
    juggler->add(first);
    juggler->add(second);
    // Taken beforehand because the hook empties the unique_ptr while advanceTime is still running.
    // After the hook returns, the advance may not touch any member of the juggler, and second must
    // be left without a pointer to it.
    Juggler* raw = juggler.get();
    raw->advanceTime(0.1);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(second->juggler(), nullptr);
}

TEST(Juggler, ManyRemovalsOneByOneStayCheap)
{
    Juggler j;
    std::vector<std::shared_ptr<Counter>> all;
    for (int i = 0; i < 20000; ++i) {
        all.push_back(std::make_shared<Counter>());
        j.add(all.back());
    }
    // Takes out the even indexes, leaving 10000 of 20000, so that every other slot is a gap.
    for (std::size_t i = 0; i < all.size(); i += 2)
        j.remove(all[i].get());
    EXPECT_EQ(j.size(), 10000u);
    j.advanceTime(1);
    EXPECT_EQ(all[0]->calls, 0);
    EXPECT_EQ(all[1]->calls, 1);
    // Slots stay right after squeezing out the gaps.
    j.remove(all[19999].get());
    EXPECT_FALSE(j.contains(all[19999].get()));
    EXPECT_TRUE(j.contains(all[19997].get()));
}

TEST(DelayedCall, FiresOnceAfterItsDelay)
{
    Juggler j;
    int calls = 0;
    auto call = j.delayCall([&] { ++calls; }, 1.0);
    j.advanceTime(0.5);
    EXPECT_EQ(calls, 0);
    // The two halves add up to exactly 1.0, so a call is due when the elapsed time equals its
    // delay, not just when it exceeds it.
    j.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(j.contains(call.get()));
    j.advanceTime(5);
    EXPECT_EQ(calls, 1);
}

// A call with no delay runs at the next advance and leaves; it used to count as complete before
// it ran, so it never ran and stayed on the juggler.
TEST(DelayedCall, ACallWithNoDelayRunsAtTheNextAdvanceAndLeaves)
{
    Juggler j;
    int calls = 0;
    auto call = j.delayCall([&] { ++calls; }, 0.0);
    EXPECT_FALSE(call->isComplete());
    j.advanceTime(1.0 / 30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(j.contains(call.get()));
    j.advanceTime(1.0 / 30);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, RepeatsResetsAndCanBeCancelled)
{
    Juggler j;
    int calls = 0;
    auto call = std::make_shared<DelayedCall>([&] { ++calls; }, 0.5);
    call->setRepeatCount(3);
    j.add(call);
    // Ten steps of 0.25 make 2.5 seconds. The call runs at 0.5, 1.0 and 1.5, and the last second
    // shows that it stops after three.
    for (int i = 0; i < 10; ++i)
        j.advanceTime(0.25);
    EXPECT_EQ(calls, 3);

    int other = 0;
    auto cancelled = j.delayCall([&] { ++other; }, 1.0);
    j.advanceTime(0.5);
    j.remove(cancelled.get());
    j.advanceTime(1.0);
    EXPECT_EQ(other, 0);

    // Reset and added again: it waits its whole new delay.
    cancelled->reset([&] { other += 10; }, 0.5);
    j.add(cancelled);
    j.advanceTime(0.25);
    EXPECT_EQ(other, 0);
    j.advanceTime(0.25);
    EXPECT_EQ(other, 10);
}

TEST(DelayedCall, ACallbackMayScheduleItselfAgain)
{
    Juggler j;
    int calls = 0;
    std::shared_ptr<DelayedCall> call;
    // Captures itself and the call by reference, so the call does not own itself through its
    // callback. Both variables have to outlive the advances below.
    std::function<void()> again = [&] {
        if (++calls < 3) {
            // Runs while the call is still inside its own callback. The juggler must notice that
            // the call was started anew and keep it, instead of dropping it as finished after this
            // run.
            call->reset(again, 1.0);
            j.add(call);
        }
    };
    call = std::make_shared<DelayedCall>(again, 1.0);
    j.add(call);
    j.advanceTime(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(j.contains(call.get()));
    j.advanceTime(1);
    // The runs bring calls to 1, 2 and 3. The third fails the test for less than 3, schedules
    // nothing, and so the call leaves.
    j.advanceTime(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(j.contains(call.get()));
}
