/*
 * Checks a pool of worker threads from outside, through what its jobs do. The jobs report back
 * through promises and shared counters, so the tests wait for events instead of sleeping. A pool
 * with a single thread makes the order of the jobs, and the one that is running, predictable.
 */
#include "platform/core/WorkerPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(WorkerPool, OneThreadRunsItsJobsInTheOrderGivenAndAFailingJobStopsNothing)
{
    std::mutex mutex;
    std::vector<int> order;
    std::promise<void> last;
    {
        WorkerPool pool(1);
        EXPECT_EQ(pool.threads(), 1u);
        for (int i = 0; i < 5; ++i) {
            if (i == 2)
                pool.submit([] { throw std::runtime_error("a job that fails"); });
            pool.submit([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
            });
        }
        // With one thread this job runs after all the others, so waiting for it means the list is
        // complete. Leaving the block without the wait could drop jobs that had not begun.
        pool.submit([&] { last.set_value(); });
        last.get_future().wait();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkerPool, GoingAwayDropsTheJobsNotBegunAndWaitsForTheOneRunning)
{
    std::atomic<int> ran{0};
    std::promise<void> begun;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto pool = std::make_unique<WorkerPool>(1);
    pool->submit([&] {
        begun.set_value();
        released.wait();
        ++ran;
    });
    // Once the first job has begun it no longer counts as queued, which makes the 50 below exact.
    begun.get_future().wait();
    for (int i = 0; i < 50; ++i)
        pool->submit([&] { ++ran; });
    EXPECT_EQ(pool->queued(), 50u);
    // The running job is let go only once the pool, going away, has dropped the others.
    WorkerPool* going = pool.get();
    std::thread releaser([&] {
        while (going->queued() != 0)
            std::this_thread::yield();
        release.set_value();
    });
    pool.reset();
    releaser.join();
    EXPECT_EQ(ran, 1) << "only the job that had begun ran, and it ended before the pool did";
}

TEST(WorkerPool, TheDefaultLeavesACoreToTheLoopWithinItsBounds)
{
    const unsigned threads = WorkerPool::defaultThreads();
    EXPECT_GE(threads, 1u);
    EXPECT_LE(threads, WorkerPool::kMaxThreads);
    // Requests outside the range are brought to its nearest end: 100 becomes kMaxThreads and 0
    // becomes 1.
    WorkerPool many(100);
    EXPECT_EQ(many.threads(), WorkerPool::kMaxThreads);
    WorkerPool none(0);
    EXPECT_EQ(none.threads(), 1u);
}

} // namespace
} // namespace platform
