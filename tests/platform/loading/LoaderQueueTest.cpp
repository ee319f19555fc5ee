/*
 * A queue loads the items appended to it and reports through three callbacks: progress, completion
 * and one error for each failed item. Failures do not stop it; completion comes once nothing is
 * left to wait for, and never from inside `load()`. The tests run it on the manual clock and read
 * the order of the callbacks from a journal. Queue and items are held by shared pointers, and
 * several tests depend on who still owns them.
 */
#include "platform/loading/LoaderQueue.hpp"

#include "platform/loading/XmlLoader.hpp"

#include "platform/loading/LoadingFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::loading {
namespace {

class LoaderQueueTest : public loading_test::LoadingFixture {
protected:
    // Callbacks of all queues made here write into the same two members, so two queues ending in
    // one test leave two "complete" entries.
    std::shared_ptr<LoaderQueue> makeQueue()
    {
        return LoaderQueue::create(
            "test", [this](double p) { progress.push_back(p); }, [this] { journal.push_back("complete"); },
            [this](LoaderItem& item, const std::string&) { journal.push_back("error " + item.url()); });
    }

    std::vector<std::string> journal;
    std::vector<double> progress;
};

TEST_F(LoaderQueueTest, EndsAfterEveryItemWithTheFailuresFirst)
{
    writeFile("a.xml", "<a/>");
    auto queue = makeQueue();
    auto good = std::make_shared<XmlLoader>("a.xml");
    auto bad = std::make_shared<XmlLoader>("missing.xml");
    queue->append(good);
    queue->append(bad);
    queue->load();
    EXPECT_TRUE(journal.empty());
    runtime.advance(0.2);
    // The good item was appended first and leaves no entry of its own. The error precedes the
    // completion, and the queue still counts as completed.
    EXPECT_EQ(journal, (std::vector<std::string>{"error missing.xml", "complete"}));
    EXPECT_EQ(queue->status(), LoaderStatus::Completed);
    EXPECT_EQ(good->status(), LoaderStatus::Completed);
    EXPECT_FALSE(progress.empty());
}

TEST_F(LoaderQueueTest, AQueueWithNothingToWaitForEndsOnTheNextFrame)
{
    writeFile("a.xml", "<a/>");
    auto done = std::make_shared<XmlLoader>("a.xml");
    done->load();
    runtime.step();
    ASSERT_EQ(done->status(), LoaderStatus::Completed);

    // An empty queue and one whose item is already completed take the same path: both end on the
    // next step.
    auto empty = makeQueue();
    empty->load();
    auto finished = makeQueue();
    finished->append(done);
    finished->load();
    EXPECT_TRUE(journal.empty()) << "never inside load()";
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "complete"}));
    EXPECT_DOUBLE_EQ(empty->progress(), 1);
}

TEST_F(LoaderQueueTest, WaitsForAnItemThatSomeoneElseIsLoading)
{
    writeFile("a.xml", "<a/>");
    auto shared = std::make_shared<XmlLoader>("a.xml");
    // The item is already loading when the queue gets it, so the queue has to wait for that load
    // to end.
    shared->load();
    auto queue = makeQueue();
    queue->append(shared);
    queue->load();
    runtime.step();
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(LoaderQueueTest, ADroppedOrDisposedQueueTellsNothing)
{
    writeFile("a.xml", "<a/>");
    // This pointer keeps the item alive when the queue is dropped, so its load can run to the end.
    auto item = std::make_shared<XmlLoader>("a.xml");
    {
        auto dropped = makeQueue();
        dropped->append(item);
        dropped->load();
    }
    auto disposed = makeQueue();
    disposed->append(std::make_shared<XmlLoader>("a.xml"));
    disposed->load();
    disposed->dispose();
    auto empty = makeQueue();
    empty->load();
    empty->dispose();
    runtime.advance(0.5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(item->status(), LoaderStatus::Completed) << "the item loads on for its other owners";
}

TEST_F(LoaderQueueTest, AListenerMayDropTheQueueAtTheEnd)
{
    writeFile("a.xml", "<a/>");
    std::shared_ptr<LoaderQueue> queue;
    int ends = 0;
    queue = LoaderQueue::create("self", {}, [&] {
        ++ends;
        // This releases the test's only pointer while the queue is still calling the listener, so
        // the queue's remaining steps cannot rely on that ownership.
        queue.reset();
    });
    queue->append(std::make_shared<XmlLoader>("a.xml"));
    queue->load();
    runtime.advance(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(queue, nullptr);
}

} // namespace
} // namespace platform::loading
