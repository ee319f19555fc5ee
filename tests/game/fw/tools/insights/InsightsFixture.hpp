/*
 * Sets up the surroundings of a tracker test and restores the static settings around it. A test
 * tracks events, moves the manual clock, waits with received() and then reads what the collector
 * got through batches() and eids(). The sending delay is three seconds unless a test changes it
 * before its events.
 */
#pragma once

#include "config/ConfigInsight.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"
#include "platform/net/UrlLoader.hpp"

#include "support/LoopbackCollector.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ManualRuntime.hpp"
#include "support/RecordingLogger.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// A tracker's world: the manual clock, a loopback collector as the endpoint, the log recorded.
class InsightsFixture : public testing_support::ManualRuntime {
protected:
    static constexpr int kAid = 184;

    void SetUp() override
    {
        Consts::reset();
        ConfigInsight::reset();
        Log::reset();
        Log::addLogger(logger);
        Consts::INSIGHT_SERVICE_URL = collector.url();
        Consts::INSIGHT_SENDING_DELAY = 3;
    }
    // The loader is reset while the collector still exists, as members are destroyed after
    // TearDown. The settings are static, so the next test would otherwise start with this one's.
    void TearDown() override
    {
        platform::net::UrlLoader::reset();
        Log::reset();
        Consts::reset();
        ConfigInsight::reset();
    }

    // Runs frames until the collector holds that many batches.
    bool received(std::size_t batches)
    {
        return testing_support::driveUntil(runtime, [&] { return collector.count() >= batches; });
    }
    // A few more real-time frames, for what must not arrive.
    void settle()
    {
        // Twenty pauses of 5 ms give at least 100 ms of real time, since loopback traffic does not
        // follow the manual clock.
        for (int i = 0; i < 20; ++i) {
            runtime.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<platform::Value> batches() const
    {
        std::vector<platform::Value> parsed;
        for (const std::string& body : collector.bodies())
            parsed.push_back(platform::parseJson(body).value());
        return parsed;
    }
    static std::vector<int> eids(const platform::Value& batch)
    {
        std::vector<int> found;
        for (const platform::Value& event : batch.get("events").items())
            found.push_back(event.get("eid").toInt());
        return found;
    }

    testing_support::LoopbackCollector collector;
    std::shared_ptr<testing_support::RecordingLogger> logger = std::make_shared<testing_support::RecordingLogger>();
};

} // namespace bramble::test
