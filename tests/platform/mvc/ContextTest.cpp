/*
 * Follows a context from creation through startup to destruction, on the stage that StageFixture
 * makes current for each test. One group of tests counts startups to pin down when a context
 * starts: at once, when its view arrives, or not until asked. The others run a small wiring of
 * mediator, commands and model whose steps write to a shared journal, so the order of the entries
 * proves the order of the wiring. The classes that write are mapped by type and given no
 * arguments, so they reach the journal through a file-level pointer that the fixture sets and
 * clears.
 */
#include "platform/mvc/Context.hpp"

#include "MvcTestSupport.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Mediator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using mvc_test::Journal;
using mvc_test::PingEvent;
using platform::Event;
using platform::display::Sprite;
using platform::mvc::Context;

namespace {

// Null outside a running test. The hooks below dereference it unchecked, so they may only run
// between SetUp and TearDown.
Journal* gJournal = nullptr;

class CountingContext : public Context {
public:
    using Context::Context;
    void startup() override
    {
        ++startups;
        // The listener goes on before the base startup runs; added afterwards, it would miss the
        // completion event the tests count.
        eventDispatcher()->addEventListener(STARTUP_COMPLETE, [this](Event&) { ++completions; });
        Context::startup();
    }
    int startups = 0;
    int completions = 0;
};

// A wiring in the way of the game's: the root's mediator listens for screen requests, the
// first step is a one-shot command that asks for a screen, and a model on the bus sends a
// request of its own.
class RootView : public Sprite {};

class RootMediator : public platform::mvc::Mediator {
public:
    void onRegister() override
    {
        gJournal->push_back("root mediator");
        eventMap().mapListener(eventDispatcher(), "UIEvent.SHOW",
                               [](Event& e) { gJournal->push_back("shown by " + e.type()); });
    }
};

class Model : public platform::mvc::Actor {
public:
    void save()
    {
        // Has to be a PingEvent: the save command is mapped for that exact class, so a plain Event
        // of the same type would not run it.
        PingEvent save("EventApplication.CMD_SAVE");
        dispatch(save);
    }
};

class FirstStep : public platform::mvc::Command {
public:
    void execute() override
    {
        gJournal->push_back("first step");
        Event show("UIEvent.SHOW");
        // Listeners run inside this call, so the mediator's "shown by" entry is in the journal
        // before the model is asked to save.
        dispatch(show);
        injector().getInstance<Model>()->save();
    }
};

class SaveCommand : public platform::mvc::Command {
public:
    void execute() override { gJournal->push_back("save"); }
};

class GameContext : public Context {
public:
    using Context::Context;
    void startup() override
    {
        // The mapping comes before the first event because the mediator has to be listening when
        // the first step asks for its screen.
        mediatorMap().mapView<RootView, RootMediator>();
        commandMap().mapEvent<FirstStep, PingEvent>("StartUpEvent.CMD_REGISTER_FONTS", true);
        commandMap().mapEvent<SaveCommand, PingEvent>("EventApplication.CMD_SAVE");
        // Builds nothing yet; the first step's getInstance() makes the model. The rule must exist
        // before the dispatch below, since a request for an unmapped type throws.
        injector().mapSingleton<Model>();
        Context::startup();
        PingEvent first("StartUpEvent.CMD_REGISTER_FONTS");
        dispatch(first);
    }
};

// A command still waiting when its context goes.
class LateCommand : public platform::mvc::Command {
public:
    void execute() override
    {
        ++runs;
        // The captured handle keeps this command alive for as long as the callback exists, which
        // is what makes the captured this usable after the context is gone.
        pending = [this, alive = keepAlive()] {
            PingEvent again("late");
            dispatch(again);
        };
    }
    // Static because the test never gets hold of the command object itself. Both members outlast a
    // test, so the test resets them by hand.
    static inline std::function<void()> pending;
    static inline int runs = 0;
};

class MvcContext : public mvc_test::StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        gJournal = &journal;
    }
    void TearDown() override
    {
        gJournal = nullptr;
        StageFixture::TearDown();
    }

    Journal journal;
};

TEST_F(MvcContext, StartsAtOnceWhenItsViewIsOnTheStage)
{
    auto view = stage->addChild(std::make_shared<Sprite>());
    auto context = Context::create<CountingContext>(view);
    // The count is kept by the override, so startup must be called on a fully built object: a call
    // from the base constructor would reach Context::startup() and leave it at 0.
    EXPECT_EQ(context->startups, 1);
    EXPECT_EQ(context->completions, 1);
    EXPECT_EQ(context->contextView(), view);
    // The bus is what actors find in the injector.
    EXPECT_EQ(context->injector().getInstance<platform::EventDispatcher>(), context->eventDispatcher());
}

TEST_F(MvcContext, WaitsForItsViewToEnterTheStageOnce)
{
    auto holder = std::make_shared<Sprite>();
    auto view = holder->addChild(std::make_shared<Sprite>());
    auto context = Context::create<CountingContext>(view);
    EXPECT_EQ(context->startups, 0);

    // Only the holder is added here; the view enters the stage as part of its subtree, and that
    // has to be enough to start the context.
    stage->addChild(holder);
    EXPECT_EQ(context->startups, 1);
    holder->removeFromParent();
    // The view arrives a second time. A listener still in place would raise the count to 2.
    stage->addChild(holder);
    EXPECT_EQ(context->startups, 1);
    EXPECT_FALSE(view->hasEventListener(platform::display::DisplayObject::ADDED_TO_STAGE));
}

TEST_F(MvcContext, WithoutAutoStartOrViewNothingStartsByItself)
{
    auto view = stage->addChild(std::make_shared<Sprite>());
    auto manual = Context::create<CountingContext>(view, false);
    auto viewless = Context::create<CountingContext>();
    EXPECT_EQ(manual->startups, 0);
    EXPECT_EQ(viewless->startups, 0);
    manual->startup();
    EXPECT_EQ(manual->completions, 1);

    // A context gone before its view arrives leaves no listener behind.
    auto later = std::make_shared<Sprite>();
    Context::create<CountingContext>(later).reset();
    EXPECT_FALSE(later->hasEventListener(platform::display::DisplayObject::ADDED_TO_STAGE));
}

TEST_F(MvcContext, StartUpWiresMediatorsFirstSoTheFirstStepIsServed)
{
    auto root = stage->addChild(std::make_shared<RootView>());
    auto context = Context::create<GameContext>(root);
    // Entry by entry: mapping the root view makes its mediator, the first event runs the first
    // step, the step's request reaches the mediator, and the model's request runs the save
    // command.
    EXPECT_EQ(journal, (Journal{"root mediator", "first step", "shown by UIEvent.SHOW", "save"}));
    EXPECT_FALSE(
        (context->commandMap().hasEventCommand<FirstStep, PingEvent>("StartUpEvent.CMD_REGISTER_FONTS")));
    EXPECT_TRUE(context->mediatorMap().hasMediatorForView(root.get()));
}

TEST_F(MvcContext, CommandThatOutlivesItsContextStillRunsSafely)
{
    auto context = Context::create<Context>();
    context->commandMap().mapEvent<LateCommand, PingEvent>("start");
    // The callback dispatches "late", so this mapping gives the check its meaning: if it survived
    // the context, a second command would run and the count would be 2.
    context->commandMap().mapEvent<LateCommand, PingEvent>("late");
    LateCommand::runs = 0;
    PingEvent start("start");
    context->dispatch(start);
    context.reset();

    // The command keeps the bus it dispatches on, but nothing is mapped there any more.
    auto callback = std::move(LateCommand::pending);
    // A moved-from std::function is left in an unspecified state, so the static is emptied
    // explicitly.
    LateCommand::pending = nullptr;
    callback();
    callback = nullptr;
    EXPECT_EQ(LateCommand::runs, 1);
}

} // namespace
