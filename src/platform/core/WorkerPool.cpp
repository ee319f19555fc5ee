/*
 * Runs submitted jobs on a fixed set of threads that share one queue, one mutex and one condition
 * variable. submit() appends under the lock and wakes a thread; work(), the body of each thread,
 * takes the front job under the lock but runs it after letting go, so a long job holds up neither
 * submitters nor other threads. The destructor sets _stopping, which turns away new jobs and ends
 * the loops.
 */
#include "platform/core/WorkerPool.hpp"

#include "platform/core/AppIdentity.hpp"
#include "platform/core/Logger.hpp"

#include <algorithm>
#include <exception>
#if defined(__linux__)
#include <pthread.h>
#endif
#include <string>
#include <system_error>
#include <utility>

namespace platform {

WorkerPool::WorkerPool(unsigned threads)
{
    // A request for 0 still gives one thread, and 10 gives 6.
    threads = std::clamp(threads, 1u, kMaxThreads);
    _threads.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) {
        try {
            // The new thread enters work() while this loop is still adding others, so work() must
            // not read _threads.
            _threads.emplace_back([this] { work(); });
        } catch (const std::system_error& error) {
            // Fewer threads only make the work wait longer; none leaves it to its callers.
            logWarning(std::string("WorkerPool: cannot start a thread: ") + error.what());
            break;
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(_mutex);
        // Set under the lock: otherwise a thread could test its wait condition, miss the change
        // and then sleep through the notification, and join() would hang.
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::submit(std::function<void()> job)
{
    if (!job)
        return;
    {
        std::lock_guard lock(_mutex);
        // With no thread to take it, a queued job would stay there until the destructor.
        if (_stopping || _threads.empty())
            return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

std::size_t WorkerPool::queued() const
{
    std::lock_guard lock(_mutex);
    return _jobs.size();
}

unsigned WorkerPool::defaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    // 8 cores give 7, cut to 6; 4 give 3; an unknown count, reported as 0, gives 1.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxThreads);
}

void WorkerPool::work()
{
#if defined(__linux__)
    // Told apart from the loop in profiles and debuggers.
    // Thread names hold 15 characters at most.
    const std::string& app = AppIdentity::current().name;
    std::string name = (app.empty() ? std::string("platform") : app) + "-worker";
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
#endif
    for (;;) {
        // Declared inside the loop so that a finished job and its captures are destroyed before
        // the thread waits again, and outside the lock.
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try {
            job();
        } catch (const std::exception& error) {
            // A job's failure belongs in its result; one that escapes must not end the process.
            logWarning(std::string("WorkerPool: a job failed: ") + error.what());
        } catch (...) {
            logWarning("WorkerPool: a job failed");
        }
    }
}

} // namespace platform
