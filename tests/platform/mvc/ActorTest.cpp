/*
 * An actor gets its event bus from the injector and dispatches events on it. The tests check this
 * wiring for a model with a further dependency, and that an actor without a live bus returns false
 * from `dispatch`.
 */
#include "platform/mvc/Actor.hpp"

#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/Injector.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;
using platform::mvc::Actor;
using platform::mvc::Injector;

namespace {

class Levels {};

// A model that takes a dependency of its own besides the bus.
class Model : public Actor {
public:
    void inject(Injector& injector) override
    {
        // The base class takes the bus here; a model that left this call out would have no bus
        // from injection.
        Actor::inject(injector);
        levels = injector.getInstance<Levels>();
    }
    std::shared_ptr<Levels> levels;
};

TEST(MvcActor, SingletonGetsTheBusMappedInItsInjector)
{
    auto bus = std::make_shared<EventDispatcher>();
    Injector injector;
    injector.mapValue<EventDispatcher>(bus);
    injector.mapSingleton<Levels>();
    // Mapping comes before `getInstance`, which makes the model and lets it fetch its own
    // dependencies from the same injector.
    injector.mapSingleton<Model>();

    std::vector<std::string> heard;
    bus->addEventListener("EventUser.UPDATED", [&heard](Event& e) { heard.push_back(e.type()); });
    auto model = injector.getInstance<Model>();
    ASSERT_TRUE(model->levels);
    EXPECT_EQ(model->eventDispatcher(), bus);

    Event updated("EventUser.UPDATED");
    EXPECT_TRUE(model->dispatch(updated));
    EXPECT_EQ(heard, std::vector<std::string>{"EventUser.UPDATED"});
}

TEST(MvcActor, DispatchWithoutABusDoesNothing)
{
    Model unwired;
    Event event("anything");
    EXPECT_FALSE(unwired.dispatch(event));

    auto bus = std::make_shared<EventDispatcher>();
    Model model;
    model.setEventDispatcher(bus);
    // The actor does not keep the bus alive. Once the last owner lets go, it sees null and
    // `dispatch` returns false, just as if no bus had been set.
    bus.reset();
    EXPECT_EQ(model.eventDispatcher(), nullptr);
    EXPECT_FALSE(model.dispatch(event));
}

} // namespace
