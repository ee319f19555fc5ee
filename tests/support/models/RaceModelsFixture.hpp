#pragma once

#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "support/models/ModelFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramble::test {

// Keeps the warnings and errors, to see that bad input is reported.
class RaceModelsLog : public testing_support::RecordingLogger {
public:
    RaceModelsLog() : RecordingLogger("we", Form::Text) {}
    bool saw(std::string_view part) const { return contains(part); }
};

// A model fixture on a phone with push properties switched on, a bus that records what the
// models announce, a log that keeps warnings, and data documents registered as start-up does.
class RaceModelsFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        push = PushPhone().install();
        Log::addLogger(log);
    }

    void TearDown() override
    {
        platform::installRandom(nullptr);
        PushPhone::undo();
        ModelFixture::TearDown();
    }

    // Parses a data document and registers it under its id.
    const platform::xml::XmlDocument& registerXML(const std::string& id, std::string_view text)
    {
        auto parsed = platform::xml::XmlDocument::parse(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        XMLManager::CONFIGS[id] = parsed.ok() ? parsed.value() : platform::xml::XmlDocument{};
        return XMLManager::CONFIGS[id];
    }

    // Records every event of these types that reaches the bus.
    void listen(std::initializer_list<const char*> types)
    {
        for (const char* type : types)
            bus->addEventListener(type, [this](platform::Event& event) {
                events.push_back(
                    std::static_pointer_cast<EventBasic>(static_cast<EventBasic&>(event).clone()));
            });
    }

    // The last value given to an integer property of the push back end, and how often it was set.
    int pushed(const std::string& name) const
    {
        auto calls = sets(name);
        return calls.empty() ? -1 : calls.back().arguments[1].toInt();
    }
    std::vector<RecordingPushContext::Call> sets(const std::string& name) const
    {
        std::vector<RecordingPushContext::Call> found;
        for (const auto& call : push->named("setInteger"))
            if (!call.arguments.empty() && call.arguments[0].toText() == name)
                found.push_back(call);
        return found;
    }

    std::shared_ptr<RecordingPushContext> push;
    std::shared_ptr<RaceModelsLog> log = std::make_shared<RaceModelsLog>();
    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::vector<std::shared_ptr<EventBasic>> events;
};

} // namespace bramble::test
