#pragma once

#include "controllers/events/EventStartUp.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"

#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The bus a start-up step runs on, with the command map and injector the context gives it. The
// fixture's listeners fill `heard` and pass over the test's own requests (isOwn).
template <class Base> class StartUpBus : public Base {
protected:
    // A new bus, command map and injector, as a new run would have them.
    void newBus()
    {
        bus = std::make_shared<platform::EventDispatcher>();
        injector = std::make_shared<platform::mvc::Injector>();
        commands = std::make_unique<platform::mvc::CommandMap>(bus, injector);
        injector->mapValue<platform::EventDispatcher>(bus);
    }

    // Maps the step one-shot, as the context does.
    template <class Cmd> void map(const char* type) { commands->mapEvent<Cmd, EventStartUp>(type, true); }
    // Maps the step and sends its type.
    template <class Cmd> void run(const char* type)
    {
        map<Cmd>(type);
        send(type);
    }
    void send(const char* type)
    {
        EventStartUp event(type, nullptr);
        _sent = &event;
        bus->dispatchEvent(event);
        _sent = nullptr;
    }
    bool isOwn(const platform::Event& event) const { return &event == _sent; }

    // How many times the line was heard.
    std::size_t count(const std::string& line) const
    {
        std::size_t n = 0;
        for (const auto& heardLine : heard)
            n += heardLine == line;
        return n;
    }

    // The step's own mark was stopped once (a line per stop) and each next one's started.
    static void expectMarksIn(const testing_support::RecordingLogger& log, const std::string& own,
                              const std::vector<std::string>& next)
    {
        EXPECT_EQ(log.count("i:ProcessTime : " + own + " -> time"), 1u) << own << " was not stopped once";
        for (const std::string& mark : next) {
            const std::size_t warningsBefore = log.count("w:");
            ProcessTime::stop(mark);
            EXPECT_EQ(log.count("w:"), warningsBefore) << mark << " was not started";
        }
    }

    std::shared_ptr<platform::EventDispatcher> bus;
    std::shared_ptr<platform::mvc::Injector> injector;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::vector<std::string> heard;

private:
    const platform::Event* _sent = nullptr;
};

} // namespace bramble::test
