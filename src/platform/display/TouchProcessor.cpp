/*
 * Drains queued pointer input in rounds and turns each round into events on display objects. In a
 * round, touches without news become stationary, the inputs update their touches, the targets are
 * gathered, events go out, and ended touches are dropped last. Touch objects live in _current
 * across rounds and frames, which is how an id keeps its target and previous position. Updates
 * must come before dispatch and removal after it, because handlers read the touches through the
 * event.
 */
#include "platform/display/TouchProcessor.hpp"

#include "platform/core/Clock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// A stuck input source must not grow the queue without end.
constexpr std::size_t kMaxQueued = 1024;
} // namespace

void TouchProcessor::enqueue(int touchId, TouchPhase phase, double globalX, double globalY)
{
    // At the limit the oldest input makes room for the new one.
    if (_queue.size() >= kMaxQueued)
        _queue.pop_front();
    _queue.push_back({touchId, phase, globalX, globalY});
}

void TouchProcessor::advanceTime(double)
{
    while (!_queue.empty()) {
        // One round takes each id once; a second input of an id waits for the next round.
        std::vector<Input> round;
        while (!_queue.empty()) {
            const Input& next = _queue.front();
            // With queued ids 1, 2, 1 the first round takes 1 and 2, the second takes the last 1.
            // Stopping at the repeat, instead of skipping past it, keeps the inputs in arrival
            // order.
            if (std::any_of(round.begin(), round.end(), [&](const Input& i) { return i.id == next.id; }))
                break;
            round.push_back(next);
            _queue.pop_front();
        }
        processRound(round);
    }
}

std::shared_ptr<Touch> TouchProcessor::find(int id) const
{
    for (const auto& touch : _current)
        if (touch->id() == id)
            return touch;
    return nullptr;
}

std::shared_ptr<DisplayObject> TouchProcessor::hitTest(double x, double y) const
{
    DisplayObject* hit = _stage.hitTest({x, y}, true);
    return hit ? hit->sharedSelf() : nullptr;
}

int TouchProcessor::countTap(double x, double y, double now)
{
    // Expired taps go first, so the search below sees only taps at most kMultitapTime old.
    std::erase_if(_lastTaps, [&](const Tap& t) { return now - t.time > kMultitapTime; });
    int count = 1;
    auto nearby = std::find_if(_lastTaps.begin(), _lastTaps.end(), [&](const Tap& t) {
        return std::hypot(t.x - x, t.y - y) < kMultitapDistance;
    });
    if (nearby != _lastTaps.end()) {
        count = nearby->count + 1;
        // The new tap replaces the one it continues, so time and distance are measured from the
        // latest tap: presses on one spot at 0, 0.2 and 0.4 seconds count 1, 2, 3, although the
        // third is more than 0.3 seconds after the first.
        _lastTaps.erase(nearby);
    }
    _lastTaps.push_back({x, y, now, count});
    return count;
}

void TouchProcessor::update(const Input& input, std::vector<std::shared_ptr<DisplayObject>>& extraTargets)
{
    const double now = clock().sinceStartMs() / 1000.0;
    auto touch = find(input.id);
    const bool fresh = !touch;
    if (fresh) {
        touch = std::make_shared<Touch>(input.id);
        _current.push_back(touch);
    }
    touch->setPosition(input.x, input.y);
    // A new touch starts with its previous position at 0, 0; the second call overwrites that, so
    // its first movement is zero and not a jump from the corner.
    if (fresh)
        touch->setPosition(input.x, input.y);
    touch->setPhase(input.phase);
    touch->setTimestamp(now);

    // Only Hover and Began look for a target. Moved and Ended leave it as it was, which keeps a
    // drag tied to the object it began on.
    if (input.phase == TouchPhase::Hover) {
        auto before = touch->target();
        auto after = hitTest(input.x, input.y);
        // The object the pointer left hears it once more.
        if (before && before != after)
            extraTargets.push_back(before);
        touch->setTarget(after);
    } else if (input.phase == TouchPhase::Began) {
        touch->setTarget(hitTest(input.x, input.y));
        // Taps are counted on the press, so handlers of the began phase already see the final
        // count.
        touch->setTapCount(countTap(input.x, input.y, now));
    }
}

void TouchProcessor::processRound(const std::vector<Input>& round)
{
    // Touches that began or moved earlier and have no news stand still now.
    for (const auto& touch : _current)
        if (touch->phase() == TouchPhase::Began || touch->phase() == TouchPhase::Moved)
            touch->setPhase(TouchPhase::Stationary);

    // Strong references keep the targets alive until the round ends, even if a handler removes one
    // from its parent. Objects the pointer left come first in the list.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (const Input& input : round)
        update(input, targets);
    // Runs after all updates, so the first event already shows the whole round's changes.
    for (const Input& input : round)
        if (auto touch = find(input.id))
            if (auto target = touch->target())
                targets.push_back(std::move(target));

    if (_stage.touchable()) {
        // A copy, so that the event's list does not depend on later changes to _current; the Touch
        // objects themselves are shared.
        const std::vector<std::shared_ptr<Touch>> touches = _current;
        std::vector<DisplayObject*> done;
        for (const auto& target : targets) {
            // Two fingers on one object give it a single event, which carries both touches.
            if (std::find(done.begin(), done.end(), target.get()) != done.end())
                continue;
            done.push_back(target.get());
            // A target that left the stage hears nothing more.
            if (target->stage() != &_stage)
                continue;
            TouchEvent event(touches, clock().sinceStartMs() / 1000.0);
            target->dispatchEvent(event);
            // A handler may have locked the stage; the remaining targets of this round then get
            // nothing.
            if (!_stage.touchable())
                break;
        }
    }

    // Done even while the stage is locked, so an ended touch is not left behind and its id starts
    // afresh at the next input.
    std::erase_if(_current, [](const auto& t) { return t->phase() == TouchPhase::Ended; });
}

} // namespace platform::display
