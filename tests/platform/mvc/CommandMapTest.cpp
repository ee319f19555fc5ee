/*
 * A command map ties an event type and an event class to a command class, and runs a new command
 * when the bus dispatches a match. The commands here write into a journal, so each test can
 * compare the exact order of commands, nested dispatches and listeners. A test can also steer a
 * command through a global script. As commands are made by the map and normally dropped after
 * `execute`, what they record is kept in globals and static members that `TearDown` clears.
 */
#include "platform/mvc/CommandMap.hpp"

#include "MvcTestSupport.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Injector.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

using mvc_test::Journal;
using mvc_test::OtherEvent;
using mvc_test::PingEvent;
using mvc_test::SubPingEvent;
using platform::Event;
using platform::EventDispatcher;
using platform::mvc::CommandMap;
using platform::mvc::Injector;

namespace {

// The commands of a test write into this journal and may run a script.
Journal* gJournal = nullptr;
std::function<void(platform::mvc::Command&)> gScript;

class LogCommand : public platform::mvc::Command {
public:
    void execute() override
    {
        // Asking for a class the event does not have gives null. A `PingEvent` with payload 7 is
        // thus logged as "command ping 7", and an `OtherEvent` as "command ping".
        auto ping = event<PingEvent>();
        gJournal->push_back("command " + event()->type() + (ping ? " " + std::to_string(ping->payload) : ""));
        if (gScript)
            gScript(*this);
    }
};

// Behaves the same but is a type of its own, so it can have its own row next to `LogCommand`.
class SecondCommand : public LogCommand {};

// Records what each instance was given, to tell instances and their events apart.
class CountingCommand : public platform::mvc::Command {
public:
    struct Run {
        int serial;
        std::shared_ptr<PingEvent> event;
        // Tells whether the event could also be had as an `OtherEvent`, which it should not.
        bool asOther;
        const Injector* injector;
        std::shared_ptr<EventDispatcher> bus;
    };
    void execute() override
    {
        runs.push_back(
            {_serial, event<PingEvent>(), event<OtherEvent>() != nullptr, &injector(), eventDispatcher()});
    }
    // Static because the instances are gone by the time the test looks at what they were given.
    static inline std::vector<Run> runs;

private:
    static inline int _made = 0;
    // Counts up with each instance made and is never reset, so tests compare serials with each
    // other and not with fixed numbers.
    int _serial = ++_made;
};

// A command that hands out a callback, as one that waits for a download does.
class WaitingCommand : public platform::mvc::Command {
public:
    void execute() override
    {
        // The callback uses `this`, and the shared pointer in `alive` keeps the command from being
        // destroyed while the callback is stored.
        pending = [this, alive = keepAlive()] { gJournal->push_back("callback " + event()->type()); };
        // A weak pointer lets the test watch the command's lifetime without prolonging it.
        last = std::static_pointer_cast<WaitingCommand>(shared_from_this());
    }
    static inline std::function<void()> pending;
    static inline std::weak_ptr<WaitingCommand> last;
};

// Each step of a chain dispatches the next one from its execute(), as the start-up does.
template <int N> class StepCommand : public platform::mvc::Command {
public:
    void execute() override
    {
        gJournal->push_back("step " + std::to_string(N));
        if (N < 3) {
            // The next step runs completely inside this dispatch, so "done" is written only after
            // the later steps are done. Step 3 ends the chain.
            PingEvent next("step" + std::to_string(N + 1));
            dispatch(next);
        }
        gJournal->push_back("step " + std::to_string(N) + " done");
    }
};

// Inherits the constructors but supplies no copying of its own, which the map needs to give a
// command its event.
class NoCloneEvent : public platform::Event {
public:
    using platform::Event::Event;
};

class MvcCommandMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        gJournal = &journal;
        gScript = nullptr;
    }
    void TearDown() override
    {
        gJournal = nullptr;
        gScript = nullptr;
        // Dropping the callback also releases the command it keeps alive, even if a test ended
        // early.
        WaitingCommand::pending = nullptr;
        CountingCommand::runs.clear();
    }
    void listen(const std::string& type, const std::string& name)
    {
        bus->addEventListener(type, [this, name](Event& e) { journal.push_back(name + " " + e.type()); });
    }

    Journal journal;
    std::shared_ptr<EventDispatcher> bus = std::make_shared<EventDispatcher>();
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    // Declared last, so it is built after the bus and the injector it receives and destroyed
    // before them.
    CommandMap map{bus, injector};
};

TEST_F(MvcCommandMap, CommandRunsInsideTheDispatchBeforeTheListeners)
{
    // Added first, still heard after the command.
    listen("ping", "listener");
    map.mapEvent<LogCommand, PingEvent>("ping");
    PingEvent ping("ping", 7);
    bus->dispatchEvent(ping);
    EXPECT_EQ(journal, (Journal{"command ping 7", "listener ping"}));
}

TEST_F(MvcCommandMap, NestedDispatchFromACommandRunsToTheEndFirst)
{
    map.mapEvent<LogCommand, PingEvent>("outer");
    map.mapEvent<SecondCommand, PingEvent>("inner");
    listen("outer", "listener");
    listen("inner", "listener");
    gScript = [this](platform::mvc::Command& command) {
        // The script also runs for the inner command. Without this check, that command would
        // dispatch "inner" again, and so on without end.
        if (command.event()->type() != "outer")
            return;
        PingEvent inner("inner", 2);
        command.dispatch(inner);
        journal.push_back("outer goes on");
    };
    PingEvent outer("outer", 1);
    bus->dispatchEvent(outer);
    EXPECT_EQ(journal, (Journal{"command outer 1", "command inner 2", "listener inner", "outer goes on",
                                "listener outer"}));
}

TEST_F(MvcCommandMap, OnlyTheExactEventClassRunsTheCommand)
{
    map.mapEvent<LogCommand, PingEvent>("ping");
    struct Row {
        std::string name;
        std::function<std::unique_ptr<Event>()> make;
        bool runs;
    };
    const std::vector<Row> rows = {
        {"the mapped class", [] { return std::make_unique<PingEvent>("ping"); }, true},
        {"a subclass", [] { return std::make_unique<SubPingEvent>("ping"); }, false},
        {"another class", [] { return std::make_unique<OtherEvent>("ping"); }, false},
        {"the plain event", [] { return std::make_unique<Event>("ping"); }, false},
        {"another type", [] { return std::make_unique<PingEvent>("pong"); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        journal.clear();
        auto event = row.make();
        // Each row uses the same mapping, so the journal holds one entry or none, depending only
        // on the event's class and type.
        bus->dispatchEvent(*event);
        EXPECT_EQ(journal.size(), row.runs ? 1u : 0u);
    }
}

TEST_F(MvcCommandMap, EachEventGetsANewCommandWithItsOwnCopyOfTheEvent)
{
    map.mapEvent<CountingCommand, PingEvent>("EventApplication.CMD_SAVE");
    // Each `save` is destroyed at the end of its round, so the payloads 1 and 2 read below can
    // only come from the copies.
    for (int payload : {1, 2}) {
        PingEvent save("EventApplication.CMD_SAVE", payload);
        bus->dispatchEvent(save);
        // The sender's event ends here; the command's copy does not.
    }
    const auto& runs = CountingCommand::runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NE(runs[0].serial, runs[1].serial);
    // Both copies are still held by `runs`, so different addresses do mean different objects.
    EXPECT_NE(runs[0].event, runs[1].event);
    EXPECT_EQ(runs[0].event->payload, 1);
    EXPECT_EQ(runs[1].event->payload, 2);
    for (const auto& run : runs) {
        EXPECT_EQ(run.injector, injector.get());
        EXPECT_EQ(run.bus, bus);
        EXPECT_FALSE(run.asOther);
    }
}

TEST_F(MvcCommandMap, OneShotChainRunsNestedAndOnlyOnce)
{
    // The third argument makes the row one-shot: it is removed when its event comes.
    map.mapEvent<StepCommand<1>, PingEvent>("step1", true);
    map.mapEvent<StepCommand<2>, PingEvent>("step2", true);
    map.mapEvent<StepCommand<3>, PingEvent>("step3", true);
    PingEvent first("step1");
    bus->dispatchEvent(first);
    EXPECT_EQ(journal, (Journal{"step 1", "step 2", "step 3", "step 3 done", "step 2 done", "step 1 done"}));
    EXPECT_FALSE((map.hasEventCommand<StepCommand<2>, PingEvent>("step2")));
    // With its last row gone, the map also takes its listener off the bus.
    EXPECT_FALSE(bus->hasEventListener("step2"));

    // Past that step, dispatching it again runs nothing.
    journal.clear();
    PingEvent again("step2");
    bus->dispatchEvent(again);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MvcCommandMap, OneShotIsGoneBeforeItsCommandDispatchesItsOwnType)
{
    map.mapEvent<LogCommand, PingEvent>("ping", true);
    // The row is removed before `execute`, so the "ping" dispatched here finds nothing. If it were
    // removed afterwards, this script would call itself endlessly.
    gScript = [](platform::mvc::Command& command) {
        PingEvent again("ping", 2);
        command.dispatch(again);
    };
    PingEvent ping("ping", 1);
    bus->dispatchEvent(ping);
    EXPECT_EQ(journal, Journal{"command ping 1"});
}

TEST_F(MvcCommandMap, RowRemovedByAnEarlierCommandOfTheSameEventDoesNotRun)
{
    map.mapEvent<LogCommand, PingEvent>("ping");
    map.mapEvent<SecondCommand, PingEvent>("ping");
    // Both rows match the event, and the first command removes the second row while the dispatch
    // is under way. The map must therefore check that a row is still there before running it.
    gScript = [this](platform::mvc::Command&) { map.unmapEvent<SecondCommand, PingEvent>("ping"); };
    PingEvent ping("ping", 1);
    bus->dispatchEvent(ping);
    EXPECT_EQ(journal, Journal{"command ping 1"});
}

TEST_F(MvcCommandMap, CommandWithAPendingCallbackLivesUntilItHasRun)
{
    map.mapEvent<WaitingCommand, PingEvent>("load");
    PingEvent load("load");
    bus->dispatchEvent(load);
    EXPECT_FALSE(WaitingCommand::last.expired());

    // The dispatch is long over, yet the callback can still read the command's event, because the
    // copy lives as long as the command.
    WaitingCommand::pending();
    EXPECT_EQ(journal, Journal{"callback load"});
    // Running the callback does not release the command; destroying the stored function does.
    WaitingCommand::pending = nullptr;
    EXPECT_TRUE(WaitingCommand::last.expired());
}

TEST_F(MvcCommandMap, CommandWithoutCallbackIsDroppedAfterExecute)
{
    std::weak_ptr<platform::mvc::Command> made;
    map.mapEvent<LogCommand, PingEvent>("ping");
    // Only a weak pointer is taken, since a shared one would itself keep the command alive and
    // spoil the check.
    gScript = [&made](platform::mvc::Command& command) { made = command.weak_from_this(); };
    PingEvent ping("ping");
    bus->dispatchEvent(ping);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_TRUE(made.expired());
}

TEST_F(MvcCommandMap, MappingRowsAndTakingThemAway)
{
    map.mapEvent<LogCommand, PingEvent>("ping");
    EXPECT_TRUE((map.hasEventCommand<LogCommand, PingEvent>("ping")));
    // A row is identified by type, event class and command class together; changing one of them
    // makes it a different row.
    EXPECT_FALSE((map.hasEventCommand<LogCommand, OtherEvent>("ping")));
    EXPECT_FALSE((map.hasEventCommand<SecondCommand, PingEvent>("ping")));
    // Mapping the same row twice throws instead of running the command twice.
    EXPECT_THROW((map.mapEvent<LogCommand, PingEvent>("ping")), std::logic_error);
    // This row is not mapped yet, so the exception comes from the null third argument and not from
    // a duplicate.
    EXPECT_THROW((map.mapEvent<LogCommand, OtherEvent>("ping", nullptr)), std::logic_error);

    map.mapEvent<LogCommand, OtherEvent>("ping");
    map.unmapEvent<LogCommand, PingEvent>("ping");
    EXPECT_FALSE((map.hasEventCommand<LogCommand, PingEvent>("ping")));
    // The row for `OtherEvent` remains under the same type, so the map's listener has to stay on
    // the bus.
    EXPECT_TRUE(bus->hasEventListener("ping"));

    map.unmapEvents();
    EXPECT_FALSE(bus->hasEventListener("ping"));
    OtherEvent other("ping");
    bus->dispatchEvent(other);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MvcCommandMap, MapLeavesNoListenerOnABusThatOutlivesIt)
{
    {
        // Shares the fixture's bus, which lives on after this map is destroyed at the end of the
        // block.
        CommandMap shortLived(bus, injector);
        shortLived.mapEvent<LogCommand, PingEvent>("later");
    }
    EXPECT_FALSE(bus->hasEventListener("later"));
    PingEvent later("later");
    bus->dispatchEvent(later);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MvcCommandMap, EventClassThatCannotBeCopiedIsAProgrammingError)
{
    map.mapEvent<LogCommand, NoCloneEvent>("bare");
    NoCloneEvent bare("bare");
    // The exception passes through `dispatchEvent` to the sender, so the mistake shows at the
    // first dispatch and not when mapping.
    EXPECT_THROW(bus->dispatchEvent(bare), std::logic_error);
}

TEST_F(MvcCommandMap, ObserverHearsEachCommandMadeAndCanHoldItsExecute)
{
    // Two rows share the type but differ in event class, so each dispatch below reaches exactly
    // one of them.
    map.mapEvent<LogCommand, PingEvent>("ping", true);
    map.mapEvent<SecondCommand, OtherEvent>("ping");
    struct Heard {
        std::string type;
        std::type_index eventClass;
        std::type_index commandClass;
        bool hasEvent;
    };
    std::vector<Heard> heard;
    // The observer captures this by reference and returns it: false holds the command's `execute`
    // back, true lets it run.
    bool run = false;
    map.setObserver([&](const std::string& type, std::type_index eventClass,
                        const std::shared_ptr<platform::mvc::Command>& command) {
        // `typeid` on a reference to a polymorphic object gives the class of the actual command,
        // not the declared base.
        const platform::mvc::Command& made = *command;
        // The event is already attached when the observer is called, so an observer may read it
        // before `execute`.
        heard.push_back({type, eventClass, typeid(made), command->event() != nullptr});
        return run;
    });

    PingEvent ping("ping", 1);
    bus->dispatchEvent(ping);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, "ping");
    EXPECT_EQ(heard[0].eventClass, std::type_index(typeid(PingEvent)));
    EXPECT_EQ(heard[0].commandClass, std::type_index(typeid(LogCommand)));
    EXPECT_TRUE(heard[0].hasEvent);
    EXPECT_TRUE(journal.empty()) << "held back";
    // A held one-shot row is spent all the same.
    EXPECT_FALSE((map.hasEventCommand<LogCommand, PingEvent>("ping")));

    run = true;
    OtherEvent other("ping");
    bus->dispatchEvent(other);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].commandClass, std::type_index(typeid(SecondCommand)));
    // No payload follows the type, because `OtherEvent` is not a `PingEvent`.
    EXPECT_EQ(journal, Journal{"command ping"});

    map.setObserver(nullptr);
    // With the observer removed, the command runs without asking: the journal grows from one entry
    // to two, while `heard` stays at two.
    bus->dispatchEvent(other);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(journal.size(), 2u);
}

} // namespace
