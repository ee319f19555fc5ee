/*
 * Connects listeners to a signal and records what they hear when it dispatches, including when
 * they change or destroy the signal from inside. Listeners run in the order they were added. They
 * are taken off by id, by dropping the handle that connect returned, or by running when added with
 * addOnce. A dispatch works on the listeners present when it began, but skips those removed
 * meanwhile.
 */
#include "platform/core/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Signal;

TEST(Signal, AHandleHoldsItsListenerUntilItGoesAndMayOutliveTheSignal)
{
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> heard;
    {
        // The handle disconnects its listener when the scope ends, so the count falls back to 0
        // and the 2 goes unheard. Discarding the handle at once would end the connection at once.
        platform::ListenerHandle handle = signal->connect([&](int n) { heard.push_back(n); });
        signal->dispatch(1);
        EXPECT_EQ(signal->numListeners(), 1u);
    }
    EXPECT_EQ(signal->numListeners(), 0u);
    signal->dispatch(2);
    EXPECT_EQ(heard, std::vector<int>{1});

    platform::ListenerHandle late = signal->connect([&](int n) { heard.push_back(n); });
    signal.reset();
    late.reset();
    EXPECT_FALSE(late.connected());
}

TEST(Signal, TellsListenersInOrderAndForgetsRemovedOnes)
{
    Signal<const std::string&, int> signal;
    std::vector<std::string> heard;
    auto a = signal.add([&](const std::string& s, int n) { heard.push_back("a" + s + std::to_string(n)); });
    auto b = signal.add([&](const std::string& s, int n) { heard.push_back("b" + s + std::to_string(n)); });
    // Zero is not a valid id: add returns it when given an empty listener, and nothing is
    // connected then.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(signal.numListeners(), 2u);

    signal.dispatch("x", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"ax1", "bx1"}));

    EXPECT_TRUE(signal.remove(a));
    EXPECT_FALSE(signal.remove(a));
    EXPECT_FALSE(signal.remove(12345));
    heard.clear();
    signal.dispatch("y", 2);
    EXPECT_EQ(heard, std::vector<std::string>{"by2"});

    EXPECT_EQ(signal.add(nullptr), 0u);
    signal.removeAll();
    EXPECT_EQ(signal.numListeners(), 0u);
    signal.dispatch("z", 3);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(Signal, OnceListenersAreRemovedBeforeTheyRun)
{
    Signal<int> signal;
    std::vector<int> heard;
    std::size_t countInside = 99;
    // The listener is already off the list when it runs, so it counts one listener. Its nested
    // dispatch of 101 reaches only the second listener, giving -101, before the outer dispatch
    // goes on to give -1.
    signal.addOnce([&](int n) {
        countInside = signal.numListeners();
        heard.push_back(n);
        signal.dispatch(n + 100); // does not reach this listener again
    });
    signal.add([&](int n) { heard.push_back(-n); });
    signal.dispatch(1);
    EXPECT_EQ(countInside, 1u);
    EXPECT_EQ(heard, (std::vector<int>{1, -101, -1}));
    heard.clear();
    signal.dispatch(2);
    EXPECT_EQ(heard, std::vector<int>{-2});

    auto id = signal.addOnce([&](int) { heard.push_back(0); });
    EXPECT_TRUE(signal.remove(id));
    signal.dispatch(3);
    EXPECT_EQ(heard, (std::vector<int>{-2, -3}));
}

TEST(Signal, ChangesDuringDispatchFollowTheSnapshotRule)
{
    enum class Act { RemoveLater, RemoveSelf, AddNew, RemoveAll };
    struct Row {
        const char* name;
        Act act;
        // What is heard in the dispatch during which the change happens; the field after it holds
        // what the following dispatch gives.
        std::vector<int> first;
        std::vector<int> second;
    };
    const std::vector<Row> rows = {
        {"removing a later one stops it at once", Act::RemoveLater, {0, 1}, {0, 1}},
        {"removing itself", Act::RemoveSelf, {0, 1, 2}, {1, 2}},
        {"an added listener waits for the next dispatch", Act::AddNew, {0, 1, 2}, {0, 1, 2, 3}},
        {"removing every listener", Act::RemoveAll, {0}, {}},
    };
    for (const auto& row : rows) {
        Signal<> signal;
        std::vector<int> ran;
        std::vector<Signal<>::Id> ids;
        bool acted = false;
        // Refers to ids, which is complete by the time of the first dispatch, so ids[2] can name a
        // listener added later than this one.
        ids.push_back(signal.add([&] {
            ran.push_back(0);
            // Limits the change to the first dispatch. The second one then shows its lasting
            // effect alone; for AddNew, a single 3 is heard.
            if (acted)
                return;
            acted = true;
            switch (row.act) {
            case Act::RemoveLater:
                signal.remove(ids[2]);
                break;
            case Act::RemoveSelf:
                signal.remove(ids[0]);
                break;
            case Act::AddNew:
                signal.add([&] { ran.push_back(3); });
                break;
            case Act::RemoveAll:
                signal.removeAll();
                break;
            }
        }));
        ids.push_back(signal.add([&] { ran.push_back(1); }));
        ids.push_back(signal.add([&] { ran.push_back(2); }));
        signal.dispatch();
        EXPECT_EQ(ran, row.first) << row.name;
        ran.clear();
        signal.dispatch();
        EXPECT_EQ(ran, row.second) << row.name;
    }
}

TEST(Signal, SurvivesBeingDestroyedByItsOwnListener)
{
    auto signal = std::make_unique<Signal<>>();
    std::vector<int> ran;
    signal->add([&] {
        ran.push_back(0);
        // Destroys the signal while its dispatch is still on the stack. The dispatch has to end
        // without touching the freed signal, and the listener after this one is not run.
        signal.reset();
    });
    signal->addOnce([&] { ran.push_back(1); });
    signal->dispatch();
    EXPECT_EQ(ran, std::vector<int>{0});
}
