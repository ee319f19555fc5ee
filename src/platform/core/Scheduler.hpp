#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace platform {

class Scheduler;

namespace detail {
struct ScheduledTask;
}

// A call waiting in a scheduler. Dropping the handle does not cancel the call.
class ScheduledCall {
public:
    ScheduledCall() = default;
    // Until the call has run, been cancelled, or its scheduler has gone.
    bool pending() const;
    // False when nothing was pending any more.
    bool cancel();

private:
    friend class Scheduler;
    explicit ScheduledCall(std::weak_ptr<detail::ScheduledTask> task) : _task(std::move(task)) {}
    std::weak_ptr<detail::ScheduledTask> _task;
};

// The due calls of the runtime's loop: delayed calls and the timers' expiries, on the
// installed clock's time in milliseconds.
//
// runDue(now) runs every expiry that is due, earliest first (equal times in the order they were
// armed), each exactly once: a repeating call that fell several periods behind runs once per
// period, in order, within the same step, so time stays exact under a manual clock. A call
// armed while a step runs waits for the next step even when it is already due, so a call that
// re-arms itself with no delay cannot hold the loop.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs fn at dueMs; with periodMs > 0, again every period after that until cancelled.
    ScheduledCall callAt(double dueMs, std::function<void()> fn, double periodMs = 0);
    void runDue(double nowMs);
    // Whether runDue(nowMs) would run anything.
    bool hasDue(double nowMs) const;
    // The calls waiting.
    std::size_t size() const { return _queue.size(); }

private:
    friend class ScheduledCall;
    using Key = std::pair<double, std::uint64_t>;

    void enqueue(const std::shared_ptr<detail::ScheduledTask>& task);
    void cancel(detail::ScheduledTask& task);

    std::map<Key, std::shared_ptr<detail::ScheduledTask>> _queue;
    std::uint64_t _nextSeq = 0;
    std::uint64_t _step = 0;
    bool _running = false;
};

namespace detail {
struct ScheduledTask {
    double due = 0;
    double period = 0;
    std::uint64_t seq = 0;
    std::uint64_t armedStep = 0;
    std::function<void()> fn;
    Scheduler* owner = nullptr;
    bool queued = false;
    bool finished = false;
};
} // namespace detail

} // namespace platform
