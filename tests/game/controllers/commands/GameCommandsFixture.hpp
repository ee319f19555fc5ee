#pragma once

#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "tracking/TrackerManager.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/mvc/CommandMap.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "support/GameState.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <memory>

namespace bramble::test {

// The game's models filled from its data files on one bus, with a command map over it for the
// commands under test, sounds silent, and the log and analytics recorded.
class GameCommandsFixture : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        AudioEngine::reset();
        AudioEngine::installMixer(std::make_shared<platform::audio::SilentMixer>());
        Log::addLogger(logger);
        testing_support::RecordingTracker::install(tracker);
        testing_support::GameState::loadDataFiles(testing_support::assetsDir());
        state = std::make_unique<testing_support::GameState>(_storage);
        commands = std::make_unique<platform::mvc::CommandMap>(state->bus, state->injector);
    }

    void TearDown() override
    {
        commands.reset();
        state.reset();
        TrackerManager::reset();
        Log::reset();
        AudioEngine::reset();
        PlayerModelsFixture::TearDown();
    }

    std::shared_ptr<testing_support::RecordingLogger> logger = std::make_shared<testing_support::RecordingLogger>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::unique_ptr<testing_support::GameState> state;
    std::unique_ptr<platform::mvc::CommandMap> commands;
};

} // namespace bramble::test
