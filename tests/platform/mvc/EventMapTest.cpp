/*
 * Checks that an event map keeps track of the listeners added through it, over several
 * dispatchers, and takes them off one by one, in bulk or on its own destruction. The fixture's
 * listeners write to a journal to show who was called, while hasEventListener() on the dispatchers
 * shows whether something was left behind.
 */
#include "platform/mvc/EventMap.hpp"

#include "MvcTestSupport.hpp"
#include "platform/core/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using mvc_test::Journal;
using mvc_test::OtherEvent;
using mvc_test::PingEvent;
using platform::Event;
using platform::EventDispatcher;
using platform::EventListener;
using platform::mvc::EventMap;

namespace {

class MvcEventMap : public ::testing::Test {
protected:
    // Each call makes a listener of its own, even for an equal name, so a test that wants to map
    // or unmap the same one twice has to keep the result.
    EventListener note(const std::string& name)
    {
        return EventListener([this, name](Event& e) { journal.push_back(name + " " + e.type()); });
    }
    void send(EventDispatcher& dispatcher, const std::string& type)
    {
        Event event(type);
        dispatcher.dispatchEvent(event);
    }

    Journal journal;
    std::shared_ptr<EventDispatcher> bus = std::make_shared<EventDispatcher>();
    std::shared_ptr<EventDispatcher> view = std::make_shared<EventDispatcher>();
};

TEST_F(MvcEventMap, UnmapListenersRemovesEveryListenerOnEveryDispatcher)
{
    EventMap map;
    auto listener = note("bus");
    map.mapListener(bus, "UIEvent.SHOW", listener);
    // A repeat of the same listener for the same type does not count: four calls leave 3 entries,
    // and one event gives one journal line.
    map.mapListener(bus, "UIEvent.SHOW", listener);
    map.mapListener(bus, "UIEvent.HIDE", note("bus"));
    map.mapListener(view, "signal", note("view"));
    EXPECT_EQ(map.size(), 3u);
    send(*bus, "UIEvent.SHOW");
    send(*view, "signal");
    EXPECT_EQ(journal, (Journal{"bus UIEvent.SHOW", "view signal"}));

    map.unmapListener(bus, "UIEvent.SHOW", listener);
    EXPECT_FALSE(bus->hasEventListener("UIEvent.SHOW"));
    EXPECT_EQ(map.size(), 2u);

    map.unmapListeners();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_FALSE(bus->hasEventListener("UIEvent.HIDE"));
    EXPECT_FALSE(view->hasEventListener("signal"));
}

TEST_F(MvcEventMap, TypedListenerHearsOnlyItsClass)
{
    EventMap map;
    int heard = 0;
    // The returned listener is kept because unmapping needs it; the lambda itself is not what the
    // bus was given. Both events have the type "ping", but only the PingEvent adds its payload, so
    // the sum stays 5.
    auto added = map.mapListener<PingEvent>(bus, "ping", [&heard](PingEvent& e) { heard += e.payload; });
    PingEvent ping("ping", 5);
    OtherEvent other("ping");
    bus->dispatchEvent(ping);
    bus->dispatchEvent(other);
    EXPECT_EQ(heard, 5);

    map.unmapListener(bus, "ping", added);
    EXPECT_FALSE(bus->hasEventListener("ping"));
}

TEST_F(MvcEventMap, DispatcherThatIsGoneIsSkipped)
{
    EventMap map;
    map.mapListener(view, "signal", note("view"));
    map.mapListener(bus, "ping", note("bus"));
    view.reset();
    // One of the two entries now points at a dispatcher that is gone; the other must still be
    // taken off the bus.
    map.unmapListeners();
    EXPECT_FALSE(bus->hasEventListener("ping"));
}

TEST_F(MvcEventMap, ListenersGoWithTheMap)
{
    {
        EventMap map;
        map.mapListener(bus, "ping", note("bus"));
    }
    EXPECT_FALSE(bus->hasEventListener("ping"));
}

} // namespace
