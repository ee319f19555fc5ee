/*
 * Ground for tests that drive application commands by events on a private bus and read the results
 * from the audio mixer, the runtime, the stage or the `heard` log. Set-up clears static state
 * before it builds a stage, and tear-down clears it again, so nothing passes between tests in
 * either direction. A derived fixture maps its commands on `commands`, then calls `send`, which
 * dispatches a request for the mapped command to handle. Tests that check outgoing events must
 * call `hear` before sending.
 */
#pragma once

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/StartUpIntro.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/FTUStates.hpp"
#include "tracking/TrackerManager.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/fw/tools/audio/AudioFixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The audio fixture's runtime, mixer and log with a current stage on that runtime, a bus with a
// command map and an injector, and the analytics recorded. `heard` keeps, in order, every type
// the test listens to; screen requests as "type class layer transition".
class ApplicationFixture : public audio_test::AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        resetWorld();
        // The current stage is cleared first, so the new one is created with no earlier stage
        // still registered as current.
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(800, 600);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        // Mapped by type, so what the injector builds gets the same bus that the tests send on.
        injector->mapValue<platform::EventDispatcher>(bus);
        testing_support::RecordingTracker::install(tracker);
    }

    void TearDown() override
    {
        // The command map goes first, while the bus and injector it was built on still exist.
        commands.reset();
        stage->detachFromRuntime();
        // The current stage is set as a raw pointer, so it is cleared before the fixture's stage
        // member is released.
        platform::display::Stage::setCurrent(nullptr);
        resetWorld();
        AudioFixture::TearDown();
    }

    static void resetWorld()
    {
        FTUStates::reset();
        StartUpIntro::reset();
        TrackerManager::reset();
        ConfigApplication::reset();
        SystemProperties::reset();
        platform::device::Device::reset();
    }

    void hear(const std::vector<std::string>& types)
    {
        // Each listener captures the fixture itself, so the bus must not dispatch these types
        // after the fixture is gone.
        for (const auto& type : types)
            bus->addEventListener(type, [this](platform::Event& event) {
                std::string line = event.type();
                // Only UI events carry the three extra fields; for others the cast gives null and
                // the line is the bare type.
                if (auto* ui = dynamic_cast<EventUI*>(&event))
                    line += " " + ui->clazz().name() + " " + ui->layer() + " " + ui->transition();
                heard.push_back(line);
            });
    }

    void send(const char* type, platform::Value data = nullptr)
    {
        // The request lives on the stack and ends with this call, so a listener must not keep a
        // pointer to it.
        EventApplication request(type, nullptr, std::move(data));
        bus->dispatchEvent(request);
    }

    bool touchable() const { return stage->touchable(); }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();
    // Built from `bus` and `injector`, so it must stay declared below them: members are
    // initialised in declaration order.
    std::unique_ptr<platform::mvc::CommandMap> commands =
        std::make_unique<platform::mvc::CommandMap>(bus, injector);
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<platform::display::Stage> stage;
    std::vector<std::string> heard;
};

} // namespace bramble::test
