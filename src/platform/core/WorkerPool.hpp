#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few threads for pure work that may run ahead of the loop, such as decoding the files the
// game is about to ask for. A job touches nothing the loop owns: it hands its result over
// through what it captured. Jobs start in the order they were submitted.
//
// The destructor drops the jobs that have not begun and joins the threads, so whoever waits for
// a job must be able to do its work without the pool (AheadTask does).
class WorkerPool {
public:
    static constexpr unsigned kMaxThreads = 6;

    explicit WorkerPool(unsigned threads = defaultThreads());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> job);
    unsigned threads() const { return static_cast<unsigned>(_threads.size()); }
    // Jobs submitted and not yet begun.
    std::size_t queued() const;

    // One thread fewer than the machine has cores, kept for the loop; at least one, at most
    // kMaxThreads.
    static unsigned defaultThreads();

private:
    void work();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace platform
