#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

// Pure work that a worker may do before the loop needs it. Whoever comes first does it: a
// worker through run(), or the loop in take() when no worker has begun (the pool may be busy,
// or gone). The loop waits only for work a worker is in the middle of, so asking never costs
// more than doing the work itself, and the answer is the same either way.
template <class T> class AheadTask {
public:
    explicit AheadTask(std::function<T()> work) : _work(std::move(work)) {}
    AheadTask(const AheadTask&) = delete;
    AheadTask& operator=(const AheadTask&) = delete;

    // The worker's side; nothing when the work has been claimed already. Work that throws is
    // left for take() to do again, where the exception reaches the caller as it would have.
    void run()
    {
        if (!claim())
            return;
        try {
            finish(_work());
        } catch (...) {
            std::lock_guard lock(_mutex);
            _state = State::Queued;
            _wake.notify_all();
        }
    }

    // The loop's side: the result, done here or by a worker. Once.
    T take()
    {
        if (claim()) {
            T result = _work();
            finish(std::nullopt);
            return result;
        }
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _state != State::Running; });
        if (_state == State::Queued) {
            // The worker gave up on an exception: do it here, where it may throw.
            _state = State::Running;
            lock.unlock();
            return _work();
        }
        return std::move(*_result);
    }

    bool done() const
    {
        std::lock_guard lock(_mutex);
        return _state == State::Done;
    }

private:
    enum class State { Queued, Running, Done };

    bool claim()
    {
        std::lock_guard lock(_mutex);
        if (_state != State::Queued)
            return false;
        _state = State::Running;
        return true;
    }

    void finish(std::optional<T> result)
    {
        std::lock_guard lock(_mutex);
        _result = std::move(result);
        _state = State::Done;
        _wake.notify_all();
    }

    std::function<T()> _work;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    State _state = State::Queued;
    std::optional<T> _result;
};

} // namespace platform
