/*
 * Gives each start-up test a new bus, a clock set by hand, a recording log and tracker, and a list
 * of the events that were dispatched. SetUp resets the process-wide state before it attaches the
 * recorders, because that reset also goes through Log and TrackerManager. Listeners then turn each
 * event into a line in heard, leaving out the one the test sent itself. TearDown lets the command
 * map go, resets the same state again and takes the clock out last.
 */
#pragma once

#include "config/ConfigApplication.hpp"
#include "config/ConfigPushNotification.hpp"
#include "controllers/commands/startUp/CmdInitAne.hpp"
#include "controllers/commands/startUp/CmdInitParse.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventUI.hpp"
#include "extensions/PushNotification.hpp"
#include "extensions/AdjustIO.hpp"
#include "extensions/JailbreakDetector.hpp"
#include "extensions/SourceTracking.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/text/Translations.hpp"

#include "game/controllers/commands/startUp/StartUpBus.hpp"
#include "game/vantel/VantelFixture.hpp"
#include "support/RecordingTracker.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

using testing_support::RecordingTracker;

// Everything the start-up chain leaves behind in the process, back to its first state.
inline void resetStartUpWorld()
{
    // These listeners are reached through static calls, so a new bus for the next test would not
    // clear them.
    CmdInitAne::resetListeners();
    CmdInitParse::resetListeners();
    XMLManager::reset();
    Consts::reset();
    ConfigApplication::reset();
    ConfigPushNotification::reset();
    SystemProperties::reset();
    platform::device::Device::reset();
    platform::device::NativeExtensions::reset();
    PushNotification::reset();
    AdjustIO::reset();
    SourceTracking::reset();
    JailbreakDetector::reset();
    TrackerManager::reset();
    GetVantelAssets::reset();
    BinManager::getInstance().reset();
    platform::text::Translations::clear();
    ProcessTime::reset();
    Log::reset();
}

// A bus with a command map and an injector, the world reset around each test, the analytics
// and the log recorded, and every start-up type and screen request heard.
class StartUpFixture : public StartUpBus<::testing::Test> {
protected:
    // The clock below starts at this times 1000, which is 1.7e12 and still exact in a double.
    static constexpr std::int64_t kNow = 1'700'000'000;

    void SetUp() override
    {
        // Installed before the reset, so that code run by the resets already reads the test's
        // time.
        platform::installClock(&clock);
        resetWorld();
        // Fresh for each run, so a test may tear down and set up again.
        newBus();
        logger = std::make_shared<vantel_test::RecordingLogger>();
        tracker = std::make_shared<RecordingTracker>();
        heard.clear();
        Log::addLogger(logger);
        testing_support::RecordingTracker::install(tracker);
        for (const auto& type : EventStartUp::types())
            hear(std::string(type.value));
        for (const char* type :
             {EventUI::SHOW, EventUI::HIDE, EventUI::CMD_BUILD_WAITING, EventUI::CMD_BUILD_INTRO})
            hear(type);
    }

    void TearDown() override
    {
        commands.reset();
        resetWorld();
        // The installed pointer refers to a member of this fixture, so it is withdrawn before that
        // member is destroyed.
        platform::installClock(nullptr);
    }

    static void resetWorld() { resetStartUpWorld(); }

    void hear(const std::string& type)
    {
        bus->addEventListener(type, [this](platform::Event& event) {
            // The match is by address, so another event of the same type sent by a step is still
            // recorded.
            if (isOwn(event))
                return; // the test's own request
            std::string line = event.type();
            // A screen event adds its class name and layer, split by single spaces, and count()
            // compares the whole line.
            if (auto* ui = dynamic_cast<EventUI*>(&event))
                line += " " + ui->clazz().name() + " " + ui->layer();
            heard.push_back(line);
        });
    }

    // Checking next also stops it, so that mark is no longer running afterwards.
    void expectMarks(const std::string& own, const std::string& next) { expectMarksIn(*logger, own, {next}); }

    platform::ManualClock clock{static_cast<double>(kNow) * 1000.0};
    std::shared_ptr<vantel_test::RecordingLogger> logger;
    std::shared_ptr<RecordingTracker> tracker;
};

} // namespace bramble::test
