/*
 * Keeps calls in a map ordered by due time and then by arming number, and runs those that have
 * fallen due. Handles reach a task through a weak pointer and its owner field, which the
 * destructor clears for queued tasks so that a surviving handle finds nothing to cancel.
 */
#include "platform/core/Scheduler.hpp"

#include <cmath>

namespace platform {

namespace {
// Frame times are sums of fractions of a second: forgive the last bits of rounding.
constexpr double kDueSlackMs = 1e-6;
} // namespace

bool ScheduledCall::pending() const
{
    auto task = _task.lock();
    return task && task->owner && !task->finished;
}

bool ScheduledCall::cancel()
{
    auto task = _task.lock();
    if (!task || !task->owner || task->finished)
        return false;
    task->owner->cancel(*task);
    return true;
}

Scheduler::~Scheduler()
{
    for (auto& [key, task] : _queue) {
        task->owner = nullptr;
        task->queued = false;
        task->fn = nullptr;
    }
}

ScheduledCall Scheduler::callAt(double dueMs, std::function<void()> fn, double periodMs)
{
    auto task = std::make_shared<detail::ScheduledTask>();
    // NaN would break the ordering the map depends on, so it counts as due at 0.
    task->due = std::isnan(dueMs) ? 0 : dueMs;
    task->period = periodMs > 0 ? periodMs : 0;
    task->fn = std::move(fn);
    task->owner = this;
    // Steps are numbered from 1, so 0 marks a call armed between steps, which the very next step
    // may run.
    task->armedStep = _running ? _step : 0;
    enqueue(task);
    return ScheduledCall(task);
}

void Scheduler::enqueue(const std::shared_ptr<detail::ScheduledTask>& task)
{
    task->seq = _nextSeq++;
    task->queued = true;
    _queue.emplace(Key{task->due, task->seq}, task);
}

void Scheduler::cancel(detail::ScheduledTask& task)
{
    // The key is rebuilt from the task, so due and seq must not change while it is queued.
    if (task.queued)
        _queue.erase(Key{task.due, task.seq});
    task.queued = false;
    task.finished = true;
    // Releases what the call captured; a running call holds its own copy (see runDue).
    task.fn = nullptr;
}

bool Scheduler::hasDue(double nowMs) const
{
    return !_running && !_queue.empty() && _queue.begin()->first.first <= nowMs + kDueSlackMs;
}

void Scheduler::runDue(double nowMs)
{
    if (_running)
        return;
    _running = true;
    const std::uint64_t step = ++_step;
    const double limit = nowMs + kDueSlackMs;
    for (;;) {
        auto it = _queue.begin();
        while (it != _queue.end() && it->first.first <= limit && it->second->armedStep == step)
            ++it;
        if (it == _queue.end() || it->first.first > limit)
            break;
        std::shared_ptr<detail::ScheduledTask> task = it->second;
        _queue.erase(it);
        task->queued = false;
        // Moved out so that a cancel from inside the call cannot destroy the running function.
        std::function<void()> fn = std::move(task->fn);
        if (task->period == 0)
            task->finished = true;
        if (fn)
            fn();
        // A cancel during the call sets finished and so prevents the re-arming. The old armedStep
        // is kept, letting missed periods catch up in this step: due 100 with period 100 and now
        // 350 runs for 100, 200 and 300, then waits at 400.
        if (task->period > 0 && !task->finished && task->owner == this) {
            task->fn = std::move(fn);
            task->due += task->period;
            enqueue(task);
        }
    }
    _running = false;
}

} // namespace platform
