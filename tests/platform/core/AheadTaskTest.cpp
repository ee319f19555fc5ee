/*
 * Pins down a task whose result a worker may prepare with run before the loop asks for it with
 * take. The tests count calls to show that the work is shared, waited for or, after an exception
 * on the worker, done again. The counters are atomic because the work may run on either thread.
 */
#include "platform/core/AheadTask.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {
namespace {

TEST(AheadTask, WhoeverComesFirstDoesTheWorkOnce)
{
    struct Row {
        const char* what;
        bool workerFirst;
    };
    for (const Row row : {Row{"the loop first", false}, Row{"a worker first", true}}) {
        SCOPED_TRACE(row.what);
        std::atomic<int> calls{0};
        AheadTask<std::string> task([&] {
            ++calls;
            return std::string("made");
        });
        // Joining before take makes certain that the worker was first; in the other row take does
        // the work on this thread.
        if (row.workerFirst) {
            std::thread worker([&] { task.run(); });
            worker.join();
            EXPECT_TRUE(task.done());
        }
        EXPECT_EQ(task.take(), "made");
        task.run(); // too late: nothing to do
        EXPECT_EQ(calls, 1);
    }
}

TEST(AheadTask, TheLoopWaitsForAWorkerInTheMiddleOfIt)
{
    std::atomic<int> calls{0};
    std::promise<void> begun;
    std::promise<void> go;
    AheadTask<int> task([&] {
        ++calls;
        // A second run would throw here, as a promise can be fulfilled only once.
        begun.set_value();
        go.get_future().wait();
        return 42;
    });
    std::thread worker([&] { task.run(); });
    // Waits until the worker is inside the work, so that take finds it begun and cannot start it
    // itself.
    begun.get_future().wait();
    EXPECT_FALSE(task.done());
    // The release needs its own thread, because take blocks this one until the worker finishes.
    std::thread releaser([&] { go.set_value(); });
    EXPECT_EQ(task.take(), 42);
    worker.join();
    releaser.join();
    EXPECT_EQ(calls, 1);
}

TEST(AheadTask, WorkThatThrowsOnAWorkerIsDoneAgainByTheLoopWhereItMayThrow)
{
    std::atomic<int> calls{0};
    AheadTask<int> flaky([&] {
        if (++calls == 1)
            throw std::runtime_error("out of memory on the worker");
        return 7;
    });
    // run has to hold the exception back: one that leaves a thread's function ends the whole
    // program.
    std::thread worker([&] { flaky.run(); });
    worker.join();
    // A failed attempt does not count as done, so take makes the second call and gets 7.
    EXPECT_FALSE(flaky.done());
    EXPECT_EQ(flaky.take(), 7);
    EXPECT_EQ(calls, 2);

    // The return type is spelled out because a body that only throws would be deduced as void.
    AheadTask<int> failing([]() -> int { throw std::runtime_error("always"); });
    std::thread again([&] { failing.run(); });
    again.join();
    EXPECT_THROW(failing.take(), std::runtime_error);
}

} // namespace
} // namespace platform
