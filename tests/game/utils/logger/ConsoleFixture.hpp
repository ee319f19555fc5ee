#pragma once

#include "utils/logger/InAppLoggerVantel.hpp"
#include "utils/logger/log.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "support/ManualRuntime.hpp"

#include <memory>

namespace logger_test {

// A 960 x 640 GPU stage on a manual clock with the factors of the HD set (a design unit is half
// a stage pixel); no console and no factors afterwards.
class ConsoleFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(960, 640);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        bramble::GetVantelAssets::setTextureFactor(2);
        bramble::GetVantelAssets::setScaleFactor(1);
    }
    void TearDown() override
    {
        bramble::InAppLoggerVantel::destroy();
        bramble::installLogConsole(nullptr);
        bramble::GetVantelAssets::setTextureFactor(0);
        bramble::GetVantelAssets::setScaleFactor(0);
        stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
    }

    void tap(double x, double y)
    {
        stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Began, x, y);
        runtime.step();
        stage->touchProcessor().enqueue(0, platform::display::TouchPhase::Ended, x, y);
        runtime.step();
    }

    std::shared_ptr<platform::display::Stage> stage;
};

} // namespace logger_test
