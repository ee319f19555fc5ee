/*
 * Checks a dispatcher that remembers the listeners added to it, so that one call can detach them
 * all, and that also announces each event's type through a signal. On dispatch the signal fires
 * first and the listeners follow. Removing a single listener must leave the record of the others
 * intact, because the later bulk removal depends on it.
 */
#include "orvix/events/BaseDispatcher.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the inherited signal to the tests, which need to add to it and count its listeners.
class TestDispatcher : public bramble::BaseDispatcher {
public:
    platform::Signal<const std::string&>& typeSignal() { return signal; }
};

} // namespace

TEST(BaseDispatcher, RemoveListenersDetachesEveryListenerAdded)
{
    TestDispatcher d;
    std::vector<std::string> heard;
    platform::EventListener first = [&](platform::Event&) { heard.push_back("first"); };
    platform::EventListener second = [&](platform::Event&) { heard.push_back("second"); };
    platform::EventListener capture = [&](platform::Event&) { heard.push_back("capture"); };
    d.addEventListener("reward", first);
    d.addEventListener("reward", second);
    // Registered for the capture phase through the third argument. Bulk removal has to cover this
    // phase too, along with the signal's own listeners.
    d.addEventListener("other", capture, true);
    d.typeSignal().add([&](const std::string&) { heard.push_back("signal"); });

    d.removeListeners();
    platform::Event reward("reward");
    d.dispatch(reward);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(d.hasEventListener("reward"));
    EXPECT_FALSE(d.hasEventListener("other"));
    EXPECT_EQ(d.typeSignal().numListeners(), 0u);
}

TEST(BaseDispatcher, RemovingOneListenerKeepsTheOthersRemembered)
{
    TestDispatcher d;
    int calls = 0;
    platform::EventListener a = [&](platform::Event&) { ++calls; };
    platform::EventListener b = [&](platform::Event&) { ++calls; };
    d.addEventListener("t", a);
    d.addEventListener("t", b);
    d.removeEventListener("t", b);
    platform::Event t("t");
    d.dispatch(t);
    EXPECT_EQ(calls, 1);
    // If removing b had also dropped the record of a, a would stay attached here and the second
    // dispatch would raise the count to 2.
    d.removeListeners();
    d.dispatch(t);
    EXPECT_EQ(calls, 1);
}

TEST(BaseDispatcher, SignalHearsTheTypeBeforeAnyListener)
{
    TestDispatcher d;
    std::vector<std::string> order;
    d.addEventListener("cancel", [&](platform::Event& e) {
        order.push_back("listener");
        e.preventDefault();
    });
    d.typeSignal().add([&](const std::string& type) { order.push_back("signal:" + type); });
    // The third argument makes the event cancelable, so the listener's preventDefault turns the
    // result of dispatch to false. The plain event below meets the same listener but cannot be
    // cancelled, so dispatch returns true.
    platform::Event cancelable("cancel", false, true);
    EXPECT_FALSE(d.dispatch(cancelable));
    EXPECT_EQ(order, (std::vector<std::string>{"signal:cancel", "listener"}));
    platform::Event plain("cancel");
    EXPECT_TRUE(d.dispatch(plain));
}
